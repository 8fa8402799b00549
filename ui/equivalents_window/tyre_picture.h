// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <array>

namespace tyrecompare {

// Both tyres drawn to one scale, side by side or one over the other: rim,
// sidewall and tread, with each overall diameter and sidewall height
// written under it. Vector paths only, so it stays sharp at any scale.
class TyrePicture : public QWidget
{
    Q_OBJECT

public:
    explicit TyrePicture(QByteArray decimalSeparator, QWidget *parent = nullptr);

    void setTyres(const TyreFigures &left, const TyreFigures &right);
    void setOverlaid(bool overlaid);
    bool isOverlaid() const { return m_overlaid; }

    // What the picture shows, in words: which tyre is larger and by how
    // many millimetres. Also its accessible description.
    QString description() const;

    // The key's lines: caption and dimensions of the left-hand tyre, then
    // of the right-hand one.
    QStringList keyTexts() const;

    // Where a tyre is drawn, in the widget's coordinates.
    struct Shape
    {
        QPointF centre;
        qreal outerRadius = 0;
        qreal rimRadius = 0;
    };
    Shape shapeOf(SizeColumn column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Tyre
    {
        TyreFigures figures;
        QString sizeText;
        QString diameterText;
        QString sidewallText;
    };
    struct Layout
    {
        qreal margin = 0;
        QRectF area; // for the tyres
        QPointF keyAt;
        std::array<QPointF, columnCount> centres;
        qreal scale = 0; // pixels per millimetre; 0 when nothing is drawn
    };
    Layout layout() const;
    QString caption(SizeColumn column) const;
    QString dimensions(SizeColumn column) const;
    int keyWidth() const;
    void updateDescription();

    QByteArray m_decimalSeparator;
    std::array<Tyre, columnCount> m_tyres;
    bool m_overlaid = false;
};

} // namespace tyrecompare
