// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// The rows of a published-data file beside the tests: comma-separated
// cells, without its comments (#), blank lines and the heading row, which
// starts with `heading`. A file that cannot be read stops the test.
inline QList<QStringList> dataRows(const QString &path, const QString &heading)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("test data not read: %s", qPrintable(path));
    QList<QStringList> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(heading))
            continue;
        rows.append(line.split(QLatin1Char(',')));
    }
    return rows;
}

} // namespace testsupport
