/*
 * Turns the margins, given in inches, and the reference device's sheet and densities into a page's
 * measures: the body rectangle in twips and dots, the tops of the header and footer lines, and
 * where a line of text starts for its alignment. PageGeometry keeps only a reference to the
 * options, so they must outlive it.
 */
#include "roster/core/pagegeometry.h"

#include <cmath>

PageMetrics PageMetrics::letterAt(double dpi)
{
    // At 96 dpi, letter gives a sheet of 816 x 1056 dots.
    return {dpi, dpi, QSize(qRound(8.5 * dpi), qRound(11 * dpi))};
}

PageGeometry::PageGeometry(const PageMetrics& metrics, const TTextOptions& options)
    : m_metrics(metrics), m_options(options)
{
}

TwipRect PageGeometry::bodyTwips() const
{
    // Inches times 1440 gives twips. Right and bottom are measured in from the sheet's far edges:
    // 1-inch margins on letter give right 10800 and bottom 14400.
    const int left = qRound(m_options.MarginLeft * 1440);
    const int top = qRound(m_options.MarginTop * 1440);
    const int right = qRound((m_metrics.widthInches() - m_options.MarginRight) * 1440);
    const int bottom = qRound((m_metrics.heightInches() - m_options.MarginBottom) * 1440);
    return {left, top, right, bottom};
}

QRectF PageGeometry::bodyDots() const
{
    const TwipRect twips = bodyTwips();
    // Dots per twip on each axis; the two axes can differ.
    const double x = m_metrics.dpiX / 1440.0;
    const double y = m_metrics.dpiY / 1440.0;
    return QRectF(QPointF(twips.left * x, twips.top * y),
                  QPointF(twips.right * x, twips.bottom * y));
}

int PageGeometry::headerY() const
{
    return qRound(m_options.HeaderMargin * m_metrics.dpiY);
}

int PageGeometry::footerY() const
{
    // The footer margin is measured up from the sheet's bottom edge.
    return qRound(m_metrics.sheetDots.height() - m_options.FooterMargin * m_metrics.dpiY);
}

int PageGeometry::textX(TAlignment align, double textWidth) const
{
    const int sheetWidth = m_metrics.sheetDots.width();
    switch (align) {
    case taLeftJustify:
        return qRound(m_options.MarginLeft * m_metrics.dpiX);
    case taRightJustify:
        // Right-aligned text ends at the right margin.
        return qRound(sheetWidth - m_options.MarginRight * m_metrics.dpiX - textWidth);
    case taCenter:
        break;
    }
    // Centred on the sheet, not on the body; each half rounded toward zero.
    return int(std::trunc(sheetWidth / 2.0)) - int(std::trunc(textWidth / 2.0));
}
