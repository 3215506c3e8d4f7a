/*
 * Validates text against a pattern and, when it is refused, replaces the unwanted characters in
 * place and validates once more.
 */
#include "model/widgets/IDNameValidator.h"

IDNameValidator::IDNameValidator(const QString& acceptPattern, const QString& fixPattern,
                                 const QString& replacement, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(acceptPattern), parent)
    , m_fixPattern(fixPattern)
    , m_replacement(replacement)
{}

IDNameValidator* IDNameValidator::createIdentifierValidator(QObject* parent)
{
    return new IDNameValidator(QStringLiteral("[a-zA-Z_][a-zA-Z0-9_]*"), QStringLiteral("[^a-zA-Z0-9_]"),
                               QStringLiteral("_"), parent);
}

QValidator::State IDNameValidator::validate(QString& text, int& position) const
{
    // The base validation moves the position to the end of refused text.
    const int entryPosition = position;
    const State first = QRegularExpressionValidator::validate(text, position);
    if (first != Invalid)
        return first;
    // "my var" becomes "my_var" and passes, but "1a" stays invalid because the identifier fix
    // pattern leaves digits alone.
    text.replace(m_fixPattern, m_replacement);
    const State second = QRegularExpressionValidator::validate(text, position);
    // The identifier form swaps one character for one, so the entry position still fits.
    position = entryPosition;
    return second;
}
