// SPDX-License-Identifier: GPL-3.0-or-later
// A real arrow click on a scroll bar of the real window, until all eleven
// labels show the new values; once without and once with the repaint.
#include "frm_main.h"
#include "gui_test_main.h"
#include "vertical_scroll_bar.h"

#include <QLabel>

#include <benchmark/benchmark.h>

using namespace tyrecompare;

namespace {

frmMain *window = nullptr;

// Up then down, so that every click changes the values. Without repaint the
// window's updates are switched off, so that the figure is the input event,
// the refresh and the label texts alone; with repaint every pending update
// is painted (into the off-screen backing store) before the next click.
void clickArrows(benchmark::State &state, bool repaint)
{
    auto *bar = window->findChild<VerticalScrollBar *>("vscWidth1");
    const QPoint up = testsupport::scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center();
    const QPoint down = testsupport::scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
    const auto *width = window->findChild<QLabel *>("lblWidth1");
    window->setUpdatesEnabled(repaint);
    QCoreApplication::processEvents();
    bool goingUp = width->text() == "205";
    long wrong = 0;
    for (auto _ : state) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, goingUp ? up : down);
        if (repaint)
            QCoreApplication::processEvents();
        wrong += width->text() != (goingUp ? "215" : "205");
        goingUp = !goingUp;
    }
    window->setUpdatesEnabled(true);
    if (wrong != 0)
        state.SkipWithError("the labels did not follow the clicks");
}

void clickWithoutRepaint(benchmark::State &state)
{
    clickArrows(state, false);
}
BENCHMARK(clickWithoutRepaint);

void clickWithRepaint(benchmark::State &state)
{
    clickArrows(state, true);
}
BENCHMARK(clickWithRepaint);

// The baseline: the refresh alone, without the input event around it.
void refreshOnly(benchmark::State &state)
{
    for (auto _ : state)
        window->UpdateControls();
}
BENCHMARK(refreshOnly);

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    frmMain main;
    main.Load();
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    window = &main;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
