// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test_main.h"
#include "vertical_scroll_bar.h"

#include <QAccessible>
#include <QSignalSpy>

#include <type_traits>

using namespace tyrecompare;
using testsupport::clickPart;
using testsupport::scrollBarPart;

namespace {

// A bar set up as a size list of 26 entries: top end 26, bottom end 1.
struct TableBar
{
    QWidget window;
    VerticalScrollBar *bar = new VerticalScrollBar(&window);

    explicit TableBar(int height = 25)
    {
        bar->setGeometry(0, 0, 17, height);
        window.resize(40, height + 10);
        bar->setMin(26);
        bar->setMax(1);
        bar->setPosition(10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

template <typename Member> struct DeclaringClass;
template <typename Result, typename Class> struct DeclaringClass<Result Class::*>
{
    using type = Class;
};
template <auto member>
constexpr bool toolkitMember = std::is_same_v<typename DeclaringClass<decltype(member)>::type, QAbstractSlider>;

// The slider's own names are not hidden: a bar answers them alike whether
// reached as a VerticalScrollBar or as a QAbstractSlider.
static_assert(toolkitMember<&VerticalScrollBar::value>);
static_assert(toolkitMember<&VerticalScrollBar::setValue>);
static_assert(toolkitMember<&VerticalScrollBar::minimum>);
static_assert(toolkitMember<&VerticalScrollBar::maximum>);
static_assert(toolkitMember<&VerticalScrollBar::setRange>);
static_assert(toolkitMember<&VerticalScrollBar::singleStep>);
static_assert(toolkitMember<&VerticalScrollBar::setSingleStep>);
static_assert(toolkitMember<&VerticalScrollBar::sliderPosition>);
static_assert(toolkitMember<&VerticalScrollBar::setSliderPosition>);

} // namespace

class TestVerticalScrollBar : public QObject
{
    Q_OBJECT

private slots:
    // Assignments report a change only when Value really moves, as a refresh
    // guard relies on.
    void assignments()
    {
        VerticalScrollBar bar;
        QCOMPARE(bar.min(), 0);
        QCOMPARE(bar.max(), 32767);
        QCOMPARE(bar.position(), 0);
        QSignalSpy changes(&bar, &VerticalScrollBar::changed);

        bar.setMin(26); // 0 lies outside 26..32767 and is pulled in
        QCOMPARE(bar.position(), 26);
        QCOMPARE(changes.count(), 1);
        bar.setMax(1);
        QCOMPARE(bar.position(), 26);
        QCOMPARE(changes.count(), 1);
        bar.setPosition(10);
        QCOMPARE(bar.position(), 10);
        QCOMPARE(changes.count(), 2);
        bar.setPosition(10);
        QCOMPARE(changes.count(), 2);
        bar.setPosition(40);
        QCOMPARE(bar.position(), 26);
        bar.setPosition(-3);
        QCOMPARE(bar.position(), 1);
        QCOMPARE(changes.count(), 4);
    }

    void input_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("up arrow: larger") << "upArrow" << 10 << 11;
        QTest::newRow("down arrow: smaller") << "downArrow" << 10 << 9;
        QTest::newRow("up arrow at the top stays") << "upArrow" << 26 << 26;
        QTest::newRow("down arrow at the bottom stays") << "downArrow" << 1 << 1;
        QTest::newRow("track above thumb: one step up") << "trackUp" << 10 << 11;
        QTest::newRow("track below thumb: one step down") << "trackDown" << 10 << 9;
        QTest::newRow("Up key") << "Key_Up" << 10 << 11;
        QTest::newRow("Down key") << "Key_Down" << 10 << 9;
        QTest::newRow("PageUp key: one step") << "Key_PageUp" << 10 << 11;
        QTest::newRow("PageDown key: one step") << "Key_PageDown" << 10 << 9;
        QTest::newRow("Home key: top end") << "Key_Home" << 10 << 26;
        QTest::newRow("End key: bottom end") << "Key_End" << 10 << 1;
        QTest::newRow("wheel up: larger") << "wheelUp" << 10 << 11;
        QTest::newRow("wheel down: smaller") << "wheelDown" << 10 << 9;
    }
    void input()
    {
        QFETCH(QString, action);
        QFETCH(int, start);
        QFETCH(int, expected);
        TableBar fixture(200); // tall enough to have a track on both sides
        VerticalScrollBar *bar = fixture.bar;
        bar->setPosition(static_cast<VerticalScrollBar::Position>(start));
        QSignalSpy changes(bar, &VerticalScrollBar::changed);

        if (action == "upArrow") {
            clickPart(bar, QStyle::SC_ScrollBarSubLine);
        } else if (action == "downArrow") {
            clickPart(bar, QStyle::SC_ScrollBarAddLine);
        } else if (action == "trackUp") {
            clickPart(bar, QStyle::SC_ScrollBarSubPage);
        } else if (action == "trackDown") {
            clickPart(bar, QStyle::SC_ScrollBarAddPage);
        } else if (action.startsWith("Key_")) {
            static const QHash<QString, Qt::Key> keys
                = {{"Key_Up", Qt::Key_Up}, {"Key_Down", Qt::Key_Down}, {"Key_PageUp", Qt::Key_PageUp},
                    {"Key_PageDown", Qt::Key_PageDown}, {"Key_Home", Qt::Key_Home}, {"Key_End", Qt::Key_End}};
            bar->setFocus();
            QTest::keyClick(bar, keys.value(action));
        } else {
            const int delta = action == "wheelUp" ? 120 : -120;
            const QPoint centre = bar->rect().center();
            QWheelEvent wheel(centre, bar->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
        }
        QCOMPARE(bar->position(), expected);
        QCOMPARE(changes.count(), start == expected ? 0 : 1);
    }

    // The arrows of a bar at its designed size are where the style draws them.
    void arrowsAtDesignedSize()
    {
        TableBar fixture;
        clickPart(fixture.bar, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(fixture.bar->position(), 11);
        clickPart(fixture.bar, QStyle::SC_ScrollBarAddLine);
        clickPart(fixture.bar, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(fixture.bar->position(), 9);
    }

    // Positions passed while dragging are not reported; the release is.
    void dragReportsOnRelease()
    {
        TableBar fixture(200);
        VerticalScrollBar *bar = fixture.bar;
        QSignalSpy changes(bar, &VerticalScrollBar::changed);
        const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        QVERIFY(thumb.isValid());

        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb.center());
        QPoint at = thumb.center();
        for (int step = 0; step < 5; ++step) {
            at.ry() -= 10;
            QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
        }
        QVERIFY(bar->sliderPosition() != bar->QScrollBar::value());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(bar->position(), 10);

        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(changes.count(), 1);
        QVERIFY(bar->position() > 10); // dragged upwards: larger entries
        QVERIFY(bar->position() <= 26);
    }

    // The toolkit's view of a bar (through QAbstractSlider: the offset from
    // the top end) and what assistive technology reads (the presented
    // number) describe the same position, whichever end Min is and whichever
    // way the presented numbers run.
    void oneTruth_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("falling"); // presented numbers fall as positions rise
        QTest::newRow("Min above Max") << 26 << 1 << false;
        QTest::newRow("Min below Max") << 1 << 26 << false;
        QTest::newRow("Min above Max, falling numbers") << 13 << 1 << true;
        QTest::newRow("Min below Max, falling numbers") << 1 << 13 << true;
    }
    void oneTruth()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, falling);
        using Position = VerticalScrollBar::Position;
        const auto number = [falling](Position p) { return falling ? 100.0 - 5 * p : 100.0 + 5 * p; };
        QWidget window;
        auto *bar = new VerticalScrollBar(&window);
        bar->setGeometry(0, 0, 17, 200);
        bar->setMin(static_cast<Position>(min));
        bar->setMax(static_cast<Position>(max));
        bar->setPresentation({number, [&number](Position p) { return QString::number(number(p)); }});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QAbstractSlider *slider = bar;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(accessible);
        QAccessibleValueInterface *values = accessible->valueInterface();
        QVERIFY(values);
        const int span = std::abs(max - min);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), span);
        QCOMPARE(values->minimumValue().toDouble(), std::min(number(Position(min)), number(Position(max))));
        QCOMPARE(values->maximumValue().toDouble(), std::max(number(Position(min)), number(Position(max))));

        // Offset 0 is the top end, which stands for Min.
        for (int offset = 0; offset <= span; ++offset) {
            slider->setValue(offset);
            const auto position = static_cast<Position>(min <= max ? min + offset : min - offset);
            QCOMPARE(bar->position(), position);
            QCOMPARE(bar->value(), offset);
            QCOMPARE(values->currentValue().toDouble(), number(position));
            QCOMPARE(accessible->text(QAccessible::Value), QString::number(number(position)));
        }
        for (int p = std::min(min, max); p <= std::max(min, max); ++p) {
            values->setCurrentValue(number(Position(p)) + 1.0); // nearest entry
            QCOMPARE(bar->position(), p);
            QCOMPARE(slider->value(), std::abs(p - min));
        }

        // Increase means a larger presented number, by action and by the key
        // the action names; at the largest end it stays.
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        bar->setFocus();
        for (const bool byKey : {false, true}) {
            for (const QString &action :
                {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()}) {
                const bool up = action == QAccessibleActionInterface::increaseAction();
                const double end = up ? values->maximumValue().toDouble() : values->minimumValue().toDouble();
                bar->setPosition(static_cast<Position>((min + max) / 2));
                double before = values->currentValue().toDouble();
                for (int step = 0; step <= span; ++step) {
                    if (byKey) {
                        const QStringList keys = actions->keyBindingsForAction(action);
                        QCOMPARE(keys.size(), 1);
                        QTest::keyClick(bar, QKeySequence::fromString(keys.first())[0].key());
                    } else {
                        actions->doAction(action);
                    }
                    const double now = values->currentValue().toDouble();
                    if (before == end)
                        QCOMPARE(now, end);
                    else
                        QVERIFY2(up ? now > before : now < before,
                            qPrintable(QStringLiteral("%1 after %2").arg(now).arg(before)));
                    before = now;
                }
                QCOMPARE(before, end);
            }
        }
    }

    // Keyboard users see which bar the keys will move.
    void showsFocus()
    {
        TableBar fixture;
        auto *other = new VerticalScrollBar(&fixture.window);
        other->setGeometry(20, 0, 17, 25);
        other->show();
        QCOMPARE(fixture.bar->focusPolicy(), Qt::StrongFocus);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        const QImage unfocused = fixture.bar->grab().toImage();
        fixture.bar->setFocus();
        QTRY_VERIFY(fixture.bar->hasFocus());
        const QImage focused = fixture.bar->grab().toImage();
        QVERIFY(focused != unfocused);
        const QColor highlight = fixture.bar->palette().color(QPalette::Highlight);
        QCOMPARE(focused.pixelColor(0, focused.height() / 2), highlight);
        QVERIFY(unfocused.pixelColor(0, unfocused.height() / 2) != highlight);
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestVerticalScrollBar)
#include "tst_vertical_scroll_bar.moc"
