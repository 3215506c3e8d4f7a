#pragma once

#include <QString>
#include <QWidget>

// The box that marks where a dragged section of a list would land; it takes
// drags of its list's format as moves.
class SectionPlaceholderWidget : public QWidget
{
    Q_OBJECT
public:
    SectionPlaceholderWidget(const QString& mimeType, QWidget* parent);

    const QString& mimeType() const { return m_mimeType; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_mimeType;
};

// The placeholders of the two lists, by their formats.
class ParametersPlaceholderWidget : public SectionPlaceholderWidget
{
    Q_OBJECT
public:
    explicit ParametersPlaceholderWidget(QWidget* parent);
};

class VariablesPlaceholderWidget : public SectionPlaceholderWidget
{
    Q_OBJECT
public:
    VariablesPlaceholderWidget(const QString& mimeType, QWidget* parent);
};
