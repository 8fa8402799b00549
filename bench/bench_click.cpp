// A real arrow click on a scroll bar of the real window, until all eleven
// labels show the new values; once without and once with the repaint.
#include "frm_main.h"
#include "gui_test_main.h"
#include "startup.h"
#include "vertical_scroll_bar.h"

#include <QLabel>

#include <benchmark/benchmark.h>

using namespace tyrecompare;
using namespace std::chrono_literals;

namespace {

frmMain *window = nullptr;

// Up then down, so that every click changes the values.
void clickArrows(benchmark::State &state, bool repaint)
{
    auto *bar = window->findChild<VerticalScrollBar *>("vscWidth1");
    const QPoint up = testsupport::scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center();
    const QPoint down = testsupport::scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
    const auto *difference = window->findChild<QLabel *>("lblPctError");
    bool goingUp = true;
    for (auto _ : state) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, goingUp ? up : down);
        if (repaint)
            window->repaint();
        benchmark::DoNotOptimize(difference->text().size());
        goingUp = !goingUp;
    }
    if (difference->text() != "0.0%" && difference->text() != "1.8%")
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
    loadMainWindow(main, {0ms, {}});
    main.show();
    QTest::qWaitForWindowExposed(&main);
    window = &main;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
