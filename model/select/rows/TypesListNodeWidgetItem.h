#pragma once
#include "model/typepickers/BasePickerNodeWidgetItem.h"
#include "model/types/NodePortType.h"

#include <QColor>
#include <QImage>

// The row that picks the parameter type a node works with (select nodes,
// Get Value, Set Variable): a two-line box, 38 high, with the value type's
// colour dot and name in a badge and the editor's name below. A press opens
// the type picker (TypesTreeComboBox, the value editors' list) in its place;
// a choice there emits userTypeChanged with the new and the old parameter and
// value types.
class TypesTreeComboBox;

class TypesListNodeWidgetItem : public BasePickerNodeWidgetItem
{
    Q_OBJECT
public:
    TypesListNodeWidgetItem(int parameterType, const QString& toolTip);

    int currentType() const { return m_currentType; }
    // As the program sets it: no signal.
    void setCurrentType(int parameterType);
    // The user picked a parameter type, as a choice in the picker does.
    void chooseType(int parameterType);
    // The open picker, null while none is open.
    TypesTreeComboBox* typesPicker() const;
    // The colour the badge text is drawn in: the value type's colour, its
    // second colour for a two-coloured type.
    QColor textColor() const { return m_textColor; }
    // The 14 by 14 dot of the value type as the last paint drew it.
    const QImage& icon() const { return m_icon; }
    // The value type's name and the editor line as shown.
    QString typeName() const;
    QString editorName() const;

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;

signals:
    void userTypeChanged(NodeParameterType newParamType, NodePortType newPortType, NodeParameterType oldParamType,
                         NodePortType oldPortType);

protected:
    TreePopupComboBox* makePicker(QWidget* container) override;

private:
    void onPickerTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                             NodeParameterType oldParamType, NodePortType oldPortType);
    void updateIcon();
    void updateElision(const QFontMetrics& metrics);

    int m_currentType;
    QColor m_textColor{Qt::white};
    bool m_typeElideDirty = true;
    bool m_editorElideDirty = true;
    QString m_elidedTypeName;
    QString m_elidedEditorName;
    int m_iconType = -10000;
    QImage m_icon;
    qreal m_lastBoxWidth = -1;
    mutable bool m_preferredDirty = true;
    mutable int m_preferredWidth = 10;
};
