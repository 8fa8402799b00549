// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison sheet: opening its window until the page is painted,
// following a new size, and writing the PDF file; each beside a baseline
// of the same kind measured in the same run.
#include "frm_sheet.h"
#include "gui_test_main.h"
#include "sheet_output.h"
#include "tyre_drawing.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace tyrecompare;

namespace {

const SizeTables tables = SizeTables::filled();
const TyreSize original = tables.lookUpSize(10, 7, 6); // 205/55 R16
const TyreSize replacement = tables.lookUpSize(13, 5, 8); // 225/45 R17
const TyreSize other = tables.lookUpSize(14, 5, 8); // 230/45 R17

// Where the program opens its windows: beside a main window.
QWidget *anchor = nullptr;

// Made, given both sizes, opened beside the main window and painted once,
// as a user first sees it.
void openSheet(benchmark::State &state)
{
    for (auto _ : state) {
        frmSheet sheet;
        sheet.showSizes(original, replacement);
        sheet.present(anchor);
        benchmark::DoNotOptimize(sheet.grab());
    }
}
BENCHMARK(openSheet)->Unit(benchmark::kMicrosecond);

// The baseline: a dialog with one label, made, shown and painted.
void openPlainDialog(benchmark::State &state)
{
    for (auto _ : state) {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Fiche de comparaison"), &dialog));
        dialog.show();
        dialog.raise();
        benchmark::DoNotOptimize(dialog.grab());
    }
}
BENCHMARK(openPlainDialog)->Unit(benchmark::kMicrosecond);

// After a click in the main window: the new figures, their texts and the
// page painted again.
void followClick(benchmark::State &state)
{
    frmSheet sheet;
    sheet.present(anchor);
    QWidget *page = sheet.findChild<QWidget *>("pagePreview");
    bool flip = false;
    for (auto _ : state) {
        sheet.showSizes(original, flip ? replacement : other);
        benchmark::DoNotOptimize(page->grab());
        flip = !flip;
    }
}
BENCHMARK(followClick)->Unit(benchmark::kMicrosecond);

// The baseline: the same page painted again with nothing changed.
void repaintOnly(benchmark::State &state)
{
    frmSheet sheet;
    sheet.showSizes(original, replacement);
    sheet.present(anchor);
    QWidget *page = sheet.findChild<QWidget *>("pagePreview");
    for (auto _ : state)
        benchmark::DoNotOptimize(page->grab());
}
BENCHMARK(repaintOnly)->Unit(benchmark::kMicrosecond);

// The same with whole markings and both wheels typed in: more lines, and the
// wheels drawn from the front.
void type(frmSheet &sheet, const char *field, const char *text)
{
    auto *edit = sheet.findChild<QLineEdit *>(QString::fromLatin1(field));
    edit->setText(QString::fromLatin1(text));
    emit edit->editingFinished();
}

void withWheels(frmSheet &sheet)
{
    type(sheet, "markingField0", "205/55 R16 91V");
    type(sheet, "markingField1", "225/45 ZR17 94W XL");
    type(sheet, "rimField0", "6.5Jx16 ET46");
    type(sheet, "rimField1", "7.5Jx17 ET45");
}

void openSheetWithWheels(benchmark::State &state)
{
    for (auto _ : state) {
        frmSheet sheet;
        sheet.showSizes(original, replacement);
        withWheels(sheet);
        sheet.present(anchor);
        benchmark::DoNotOptimize(sheet.grab());
    }
}
BENCHMARK(openSheetWithWheels)->Unit(benchmark::kMicrosecond);

void repaintWithWheels(benchmark::State &state)
{
    frmSheet sheet;
    sheet.showSizes(original, replacement);
    withWheels(sheet);
    sheet.present(anchor);
    QWidget *page = sheet.findChild<QWidget *>("pagePreview");
    for (auto _ : state)
        benchmark::DoNotOptimize(page->grab());
}
BENCHMARK(repaintWithWheels)->Unit(benchmark::kMicrosecond);

// The page laid out alone, every section measured and placed, against the
// page painted from that layout.
void layOutPage(benchmark::State &state)
{
    QWidget screen;
    const SheetContent content = sheetContent(original, replacement, Season::Summer, ".", QDate(2026, 12, 15));
    for (auto _ : state)
        benchmark::DoNotOptimize(SheetLayout(content, screen, false).pageSize());
}
BENCHMARK(layOutPage)->Unit(benchmark::kMicrosecond);

void paintLaidOutPage(benchmark::State &state)
{
    QWidget screen;
    const SheetContent content = sheetContent(original, replacement, Season::Summer, ".", QDate(2026, 12, 15));
    const SheetLayout layout(content, screen, false);
    QImage page((layout.pageSize() * screen.logicalDpiY() / 72.0).toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&page);
        layout.paintPage(painter, 0);
    }
}
BENCHMARK(paintLaidOutPage)->Unit(benchmark::kMicrosecond);

// The two tyres alone, as the list of equivalent sizes draws them and the
// sheet's page side by side: on a screen at scale 1 (range 1) and 2 (range
// 2), overlaid (second argument 1) or side by side (0).
void drawTyresOnScreen(benchmark::State &state)
{
    const int scale = static_cast<int>(state.range(0));
    const bool overlaid = state.range(1) != 0;
    QImage image(QSize(400, 300) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    const TyreColours colours(QPalette{});
    const std::array<TyreFigures, columnCount> tyres{figuresOf(original), figuresOf(replacement)};
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        drawTyres(painter, QRectF(10, 10, 380, 280), tyres, overlaid, colours, 8);
    }
}
BENCHMARK(drawTyresOnScreen)->Args({1, 0})->Args({1, 1})->Args({2, 0})->Args({2, 1})->Unit(benchmark::kMicrosecond);

void exportPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fiche.pdf"));
    const SheetContent content = sheetContent(original, replacement, Season::Summer, ".", QDate(2026, 12, 15));
    for (auto _ : state) {
        if (!writeSheetPdf(path, content).isEmpty())
            state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(exportPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tyrecompare::registerBundledFonts();
    // A main window's size, in the middle of the screen.
    QWidget main;
    main.resize(194, 305);
    main.show();
    anchor = &main;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
