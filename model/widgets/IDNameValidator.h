#pragma once
#include <QRegularExpressionValidator>

// Validates identifier names: text the acceptance pattern refuses has every
// match of the fix pattern replaced (a blank becomes "_") and is validated
// again, so a typed blank turns into an underscore while a leading digit is
// still refused.
class IDNameValidator : public QRegularExpressionValidator
{
    Q_OBJECT
public:
    IDNameValidator(const QString& acceptPattern, const QString& fixPattern, const QString& replacement,
                    QObject* parent = nullptr);

    // The patterns of the editor's parameter and variable name fields.
    static IDNameValidator* createIdentifierValidator(QObject* parent);

    State validate(QString& text, int& position) const override;

private:
    QRegularExpression m_fixPattern;
    QString m_replacement;
};
