// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <string_view>

namespace tyrecompare {

// The core writes its texts as UTF-8 in standard strings; the windows show
// them as QString.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The decimal separator of the user's regional settings, in the form the
// core's text rules take it.
inline QByteArray userDecimalSeparator()
{
    return QLocale().decimalPoint().toUtf8();
}

inline std::string_view viewOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace tyrecompare
