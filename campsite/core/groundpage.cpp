/*
 * Prints a camp ground on one page. placement() takes the footer's height off the printable area
 * and fits the ground's size into what is left, keeping its aspect ratio and centring it. paint()
 * sets the footer font and measures one line, which gives the footer height. It then draws the
 * file name on the left and the date on the right, and finally scales the painter so the ground is
 * painted in its own units within the placed rectangle.
 */
#include "campsite/core/groundpage.h"

#include "campsite/core/layoutpainter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace {
constexpr qreal kFooterPoints = 9;
// Room between the camp ground and the footer, in footer lines.
constexpr qreal kFooterGap = 0.5;
} // namespace

QRectF GroundPage::placement(QSizeF size, const QRectF& printable, qreal footerHeight)
{
    // A footer taller than the page leaves zero height rather than a negative one.
    const QRectF room(printable.topLeft(),
                      QSizeF(printable.width(), qMax(0.0, printable.height() - footerHeight)));
    if (size.isEmpty() || room.isEmpty())
        return QRectF(room.center(), QSizeF(0, 0));
    const QSizeF fitted = size.scaled(room.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(0, 0), fitted);
    placed.moveCenter(room.center());
    return placed;
}

void GroundPage::paint(QPainter& painter, const QRectF& printable, const CampGround& campGround,
                       const QString& fileName, QDate date)
{
    QFont footerFont = campGround.font;
    footerFont.setPointSizeF(kFooterPoints);
    painter.setFont(footerFont);
    // The metrics are taken on the painter's device, so line heights come out in device pixels,
    // the unit of printable.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal lineHeight = metrics.height();
    const QRectF placed =
        placement(QSizeF(campGround.size), printable, lineHeight * (1 + kFooterGap));

    const QRectF footer(printable.left(), printable.bottom() - lineHeight, printable.width(),
                        lineHeight);
    const QString dateText = QLocale().toString(date, QLocale::LongFormat);
    // A long file name gives way in its middle, so that the date still shows.
    const QString nameText = metrics.elidedText(
        fileName, Qt::ElideMiddle,
        printable.width() - metrics.horizontalAdvance(dateText) - 2 * lineHeight);
    painter.setPen(Qt::black);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, nameText);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, dateText);

    if (placed.isEmpty())
        return;
    painter.save();
    painter.translate(placed.topLeft());
    // placed is non-empty only when the ground's size is non-empty, so these divisions have
    // non-zero divisors.
    painter.scale(placed.width() / campGround.size.width(),
                  placed.height() / campGround.size.height());
    LayoutPainter().paintCampGround(painter, campGround);
    painter.restore();
}
