// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_field.h"

#include "core_text.h"
#include "number_text.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tyrecompare {

NumberField::NumberField(const NumberRule &rule, QWidget *parent)
    : QDoubleSpinBox(parent)
    , m_rule(rule)
{
    // A value is taken once typed, on Enter or on leaving the field: not at
    // every key, on its way through other numbers.
    setKeyboardTracking(false);
    setDecimals(rule.decimals);
    setRange(rule.lowest, rule.highest);
    if (!rule.unit.empty())
        setSuffix(QStringLiteral("\u00A0") + fromUtf8(rule.unit));
}

void NumberField::readTyped()
{
    const NumberReading reading = readNumber(withoutSuffix(lineEdit()->text()).toStdString(), m_rule);
    const QString error = reading ? QString() : fromUtf8(reading.error);
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged(m_error);
}

void NumberField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        readTyped();
    QDoubleSpinBox::keyPressEvent(event);
}

void NumberField::focusOutEvent(QFocusEvent *event)
{
    readTyped();
    QDoubleSpinBox::focusOutEvent(event);
}

QString NumberField::withoutSuffix(const QString &text) const
{
    QString bare = text;
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    return bare.trimmed();
}

QValidator::State NumberField::validate(QString &input, int &) const
{
    const QString bare = withoutSuffix(input);
    if (readNumber(bare.toStdString(), m_rule))
        return QValidator::Acceptable;
    // On the way to a number: a sign, a separator without its decimals, or
    // digits beyond the range that more typing may bring back.
    static const QRegularExpression begun(QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?$"));
    const QRegularExpressionMatch match = begun.match(bare);
    if (!match.hasMatch())
        return QValidator::Invalid;
    const qsizetype decimals = match.capturedLength(1) > 0 ? match.capturedLength(1) - 1 : 0;
    return decimals <= m_rule.decimals ? QValidator::Intermediate : QValidator::Invalid;
}

double NumberField::valueFromText(const QString &text) const
{
    return readNumber(withoutSuffix(text).toStdString(), m_rule).value.value_or(value());
}

int NumberField::widthForDecimals() const
{
    const QFontMetrics metrics = fontMetrics();
    const double step = std::pow(10.0, -m_rule.decimals);
    int widest = 0;
    for (const double value : {minimum(), maximum()})
        widest = std::max(widest, metrics.horizontalAdvance(textFromValue(value)));
    // A value one step below the top shows every decimal ("49,9"), as does
    // one a step above the bottom.
    const int longest = std::max(metrics.horizontalAdvance(textFromValue(maximum() - step)),
        metrics.horizontalAdvance(textFromValue(minimum() + step)));
    return std::max(0, longest - widest);
}

QSize NumberField::sizeHint() const
{
    return QDoubleSpinBox::sizeHint() + QSize(widthForDecimals(), 0);
}

QSize NumberField::minimumSizeHint() const
{
    return QDoubleSpinBox::minimumSizeHint() + QSize(widthForDecimals(), 0);
}

QString NumberField::textFromValue(double value) const
{
    return fromUtf8(formatGeneral(static_cast<float>(value), viewOf(userDecimalSeparator())));
}

} // namespace tyrecompare
