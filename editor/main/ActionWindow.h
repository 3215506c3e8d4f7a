#pragma once
#include <QDialog>
#include <QList>
#include <QSharedPointer>

class BaseNodeParameter;
class QDialogButtonBox;
class QGroupBox;
class QVBoxLayout;

// The prompt for one run's inputs: the logo, one row per input in a group box
// titled with the action's caption, and OK and Cancel.
class ActionWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ActionWindow(QWidget* parent = nullptr);
    ~ActionWindow() override;

    // Appends the input editor and adds its row to the group box.
    void addParameter(QSharedPointer<BaseNodeParameter> parameter);
    const QList<QSharedPointer<BaseNodeParameter>>& parameters() const { return m_parameters; }
    // Every editor reads its value from the JSON object by its own name (a
    // missing member leaves it as it is); false, nothing read, when the text
    // is not a JSON object.
    bool setParameterValues(const QString& json);
    // The title "Brindlewick - %1" and the group's title show the caption;
    // an empty caption shows the file name in the title and leaves the group
    // untitled.
    void setCaption(const QString& caption, const QString& fileName);

    QGroupBox* groupBox() const { return m_groupBox; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void updateWindowSize();

private:
    QList<QSharedPointer<BaseNodeParameter>> m_parameters;
    QGroupBox* m_groupBox = nullptr;
    QVBoxLayout* m_groupLayout = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
