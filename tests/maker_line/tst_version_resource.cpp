// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <windows.h>

#include <vector>

namespace {

// A string of a program file's version resource, as Windows reads it.
QString versionString(const QString &file, const QString &name)
{
    const auto path = reinterpret_cast<const wchar_t *>(file.utf16());
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    if (size == 0)
        return QStringLiteral("<no version resource in %1>").arg(file);
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(path, 0, size, data.data()))
        return QStringLiteral("<unreadable version resource in %1>").arg(file);
    const QString key = QStringLiteral("\\StringFileInfo\\040C04B0\\") + name;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), reinterpret_cast<const wchar_t *>(key.utf16()), &value, &length))
        return QStringLiteral("<no %1>").arg(name);
    // The length counts the terminating null.
    return QString::fromWCharArray(static_cast<const wchar_t *>(value), length > 0 ? int(length) - 1 : 0);
}

QString ownFileName()
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return QString::fromWCharArray(buffer, int(length));
}

} // namespace

// The maker line reaches the version resource of a Windows program as
// written: this test program carries one with quotes and backslashes, and
// tyrecompare.exe the one this build was configured with.
class TestVersionResource : public QObject
{
    Q_OBJECT

private slots:
    void makerLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        const QString program = qEnvironmentVariable("TYRECOMPARE_PROGRAM");
        QTest::newRow("awkward line: copyright")
            << ownFileName() << "LegalCopyright" << QByteArray::fromHex(AWKWARD_HEX);
        QTest::newRow("awkward line: company")
            << ownFileName() << "CompanyName" << QByteArray::fromHex(AWKWARD_COMPANY_HEX);
        QTest::newRow("program: copyright") << program << "LegalCopyright" << QByteArray::fromHex(CONFIGURED_HEX);
        QTest::newRow("program: company") << program << "CompanyName" << QByteArray::fromHex(CONFIGURED_COMPANY_HEX);
    }
    void makerLine()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        QVERIFY2(!file.isEmpty(), "TYRECOMPARE_PROGRAM names no program file");
        QCOMPARE(versionString(file, name), QString::fromUtf8(expected));
    }
};

QTEST_APPLESS_MAIN(TestVersionResource)
#include "tst_version_resource.moc"
