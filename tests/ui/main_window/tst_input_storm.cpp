// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"
#include "frm_main.h"
#include "gui_test_main.h"
#include "number_text.h"
#include "vertical_scroll_bar.h"

#include <QLabel>

#include <memory>
#include <random>

using namespace tyrecompare;

namespace {

constexpr int eventCount = 20000;
// The same storm every run, so that a failure in CI replays anywhere.
constexpr unsigned long long defaultSeed = 20261215;

// TYRECOMPARE_STORM_SEED=<number> replays a seed; "random" draws a new one.
unsigned long long stormSeed()
{
    const QByteArray requested = qgetenv("TYRECOMPARE_STORM_SEED");
    if (requested.isEmpty())
        return defaultSeed;
    if (requested == "random")
        return std::random_device{}();
    bool ok = false;
    const unsigned long long seed = requested.toULongLong(&ok);
    if (!ok)
        qFatal("TYRECOMPARE_STORM_SEED is neither a number nor \"random\": %s", requested.constData());
    return seed;
}

// Reads the six bars of the real window and says what the core makes of them.
struct Expectation : ComparisonView
{
    const QWidget *window = nullptr;
    std::array<QString, 11> texts;

    VerticalScrollBar *bar(const char *name, SizeColumn c) const
    {
        return window->findChild<VerticalScrollBar *>(QString::fromLatin1(name) + QString::number(c));
    }
    Position widthPosition(SizeColumn c) const override { return bar("vscWidth", c)->position(); }
    Position ratioPosition(SizeColumn c) const override { return bar("vscRatio", c)->position(); }
    Position wheelSizePosition(SizeColumn c) const override { return bar("vscWheelSize", c)->position(); }
    std::string_view decimalSeparator() const override { return separator; }
    static QString q(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }
    void setWidthText(SizeColumn c, std::string_view t) override { texts[0 + c] = q(t); }
    void setRatioText(SizeColumn c, std::string_view t) override { texts[2 + c] = q(t); }
    void setWheelSizeText(SizeColumn c, std::string_view t) override { texts[4 + c] = q(t); }
    void setDiameterText(SizeColumn c, std::string_view t) override { texts[6 + c] = q(t); }
    void setCircumferenceText(SizeColumn c, std::string_view t) override { texts[8 + c] = q(t); }
    void setDifferenceText(std::string_view t) override { texts[10] = q(t); }

    std::string separator = QLocale().decimalPoint().toStdString();
};

const std::array<const char *, 11> labelNames = {"lblWidth0", "lblWidth1", "lblRatio0", "lblRatio1", "lblWheelSize0",
    "lblWheelSize1", "lblDiameter0", "lblDiameter1", "lblPerimeter0", "lblPerimeter1", "lblPctError"};

} // namespace

class TestInputStorm : public QObject
{
    Q_OBJECT

private slots:
    // A seeded random sequence of real input on the main window; after every
    // event each label must equal what the core gives for the bars' current
    // positions, and every position must lie inside its table.
    void storm()
    {
        const unsigned long long seed = stormSeed();
        qInfo("storm seed %llu (replay with TYRECOMPARE_STORM_SEED=%llu)", static_cast<unsigned long long>(seed),
            static_cast<unsigned long long>(seed));
        std::mt19937_64 random(seed);
        auto pick = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };

        frmMain window;
        window.Load();
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QList<VerticalScrollBar *> bars = window.findChildren<VerticalScrollBar *>();
        QCOMPARE(bars.size(), 6);
        std::array<QLabel *, 11> labels{};
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i] = window.findChild<QLabel *>(labelNames[i]);

        const Comparison reference{SizeTables::filled(), false};
        Expectation expected;
        expected.window = &window;

        constexpr std::array<Qt::Key, 8> keys = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Home, Qt::Key_End, Qt::Key_Tab, Qt::Key_Backtab};
        std::array<int, 5> kinds{};
        for (int event = 0; event < eventCount; ++event) {
            VerticalScrollBar *bar = bars[pick(bars.size())];
            const QPoint inside(pick(bar->width()), pick(bar->height()));
            const int kind = pick(5);
            ++kinds[static_cast<std::size_t>(kind)];
            switch (kind) {
            case 0: // a click anywhere on a bar: arrows, track or thumb
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, inside);
                break;
            case 1: // a key to whichever bar has the focus
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : bar,
                    keys[static_cast<std::size_t>(pick(keys.size()))]);
                break;
            case 2: { // a wheel turn
                const QPoint delta(0, pick(2) ? 120 : -120);
                QWheelEvent wheel(inside, bar->mapToGlobal(inside), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
                QApplication::sendEvent(bar, &wheel);
                break;
            }
            case 3: { // a drag: press, a few moves, release somewhere
                QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, inside);
                QPoint at = inside;
                for (int move = pick(4); move >= 0; --move) {
                    at = QPoint(pick(bar->width()), pick(bar->height() * 3) - bar->height());
                    QMouseEvent motion(
                        QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(bar, &motion);
                }
                QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
                break;
            }
            default: // focus moves by clicking: the next key goes there
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, inside);
                bar->setFocus(Qt::MouseFocusReason);
                break;
            }

            for (const VerticalScrollBar *b : bars) {
                const int low = std::min(b->min(), b->max());
                const int high = std::max(b->min(), b->max());
                if (b->position() < low || b->position() > high || low < 1)
                    QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3 at %4 outside %5..%6")
                                         .arg(seed)
                                         .arg(event)
                                         .arg(b->objectName())
                                         .arg(b->position())
                                         .arg(low)
                                         .arg(high)));
            }
            reference.refresh(expected);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                if (labels[i]->text() != expected.texts[i])
                    QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (kind %3): %4 shows '%5', expected '%6'")
                                         .arg(seed)
                                         .arg(event)
                                         .arg(kind)
                                         .arg(labelNames[i], labels[i]->text(), expected.texts[i])));
            }
        }
        qInfo("events: %d clicks, %d keys, %d wheel turns, %d drags, %d focus clicks", kinds[0], kinds[1], kinds[2],
            kinds[3], kinds[4]);
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestInputStorm)
#include "tst_input_storm.moc"
