// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace testsupport {

// The one line that starts so; empty when there is none, or several. A
// test compares the whole line it returns: a fragment such as "oui" is
// also found in "oui, sous réserve de a) et e)".
inline QString lineStarting(const QStringList &lines, const QString &start)
{
    const QStringList found = lines.filter(QRegularExpression("^" + QRegularExpression::escape(start)));
    return found.size() == 1 ? found.front() : QString();
}

// The same, in a text of several lines (what a screen reader hears, the
// clipboard).
inline QString lineStarting(const QString &text, const QString &start)
{
    return lineStarting(text.split('\n'), start);
}

} // namespace testsupport
