// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QTest>

namespace testsupport {

// What a person does to put a text in a field: takes the field, selects
// what it holds, types over it (nothing typed: deletes it) and presses
// Enter.
inline QLineEdit *typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    return field;
}

} // namespace testsupport
