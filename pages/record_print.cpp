/*
 * Prints the work record: first the table pages that LayOutWorkRecordPrint arranges using
 * measurements taken here, then the section chart. Sizes from the layout are in twips (1440 to the
 * inch) and are turned into device pixels with the device's vertical DPI. The chart goes below the
 * last table line, or at the top of a new page when it does not fit.
 */
#include "pages/record_print.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>
#include <optional>

#include "pages/record_chart.h"

namespace {
QFont PrintFont(bool bold) {
  QFont f(QStringLiteral("Verdana"));
  f.setPointSize(10);
  f.setBold(bold);
  return f;
}

}  // namespace

PrintMetrics MeasurePrintMetrics(QPaintDevice& device) {
  const double dpiY = device.logicalDpiY();
  PrintMetrics m;
  m.lineTwips =
      static_cast<int>(std::lround(QFontMetricsF(PrintFont(false), &device).lineSpacing() * 1440.0 / dpiY));
  m.pageBottomTwips = static_cast<int>(device.height() * 1440.0 / dpiY);
  const QFontMetricsF fm(PrintFont(false), &device);
  // Measures text in average character widths, the unit that field columns use. The metrics are
  // captured by value, so the function stays usable after this call returns.
  m.cells = [fm](const QString& text) { return fm.horizontalAdvance(text) / fm.averageCharWidth(); };
  return m;
}

namespace {
// Paints the pages on a painter already begun; the position under the last line, or none
// when a new page could not be started.
std::optional<double> PaintPages(QPainter& p, QPagedPaintDevice& device,
                                 const std::vector<PrintPage>& pages) {
  const double dpiY = device.logicalDpiY();
  const double lineHeight = MeasurePrintMetrics(device).lineTwips * dpiY / 1440.0;
  double y = kPrintTopTwips * dpiY / 1440.0;
  for (size_t i = 0; i < pages.size(); ++i) {
    // Starts a new page before every page except the first; a failure stops everything.
    if (i > 0 && !device.newPage()) return std::nullopt;
    y = kPrintTopTwips * dpiY / 1440.0;
    for (const PrintLine& line : pages[i]) {
      const QFont font = PrintFont(line.bold);
      p.setFont(font);
      const QFontMetricsF fm(font, &device);
      const double cell = fm.averageCharWidth();
      for (const PrintField& f : line.fields) {
        // Columns start at 1. A number is right-aligned in a slot as many cells wide as it has
        // characters: the slot width minus the text's real width shifts it right.
        double x = (f.column - 1) * cell;
        if (f.number) x += f.text.size() * cell - fm.horizontalAdvance(f.text);
        p.drawText(QPointF(x, y + fm.ascent()), f.text);
      }
      y += lineHeight;
    }
  }
  return y;
}
}  // namespace

bool PrintWorkRecord(QPagedPaintDevice& device, const PrintInput& input) {
  QPainter p;
  // Nothing is drawn if the painter cannot begin on the device.
  if (!p.begin(&device)) return false;
  const std::optional<double> end =
      PaintPages(p, device, LayOutWorkRecordPrint(input, MeasurePrintMetrics(device)));
  if (!end) return false;
  // The picture of the groups follows the table, on a page of its own when it does not fit.
  const double dpiY = device.logicalDpiY();
  const QFontMetricsF fm(PrintFont(false), &device);
  // The chart starts 6 cells in and is 52 cells wide. Its height adds two lines for the title
  // above it.
  const double left = 6 * fm.averageCharWidth(), width = 52 * fm.averageCharWidth();
  const double height = fm.lineSpacing() * 2 + SectionChartHeight(PrintFont(false), &device);
  // One blank line separates the table from the chart.
  double y = *end + fm.lineSpacing();
  if (y + height > device.height()) {
    if (!device.newPage()) return false;
    y = kPrintTopTwips * dpiY / 1440.0;
  }
  p.setFont(PrintFont(true));
  p.drawText(QPointF(left, y + fm.ascent()), QStringLiteral("Progress by section"));
  PaintSectionChart(p, QRectF(left, y + fm.lineSpacing() * 2, width, height - fm.lineSpacing() * 2),
                    SectionsOf(*input.record, *input.catalog), PrintFont(false));
  // Returns end()'s result, so a failure at the final step also counts as not printed.
  return p.end();
}
