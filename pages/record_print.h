#pragma once
// The printed work record: the laid-out pages (work_record.h) painted on a printer or a PDF
// file, with the picture of the sections (record_chart.h) after the table.
#include <vector>

#include "pages/work_record.h"

class QPagedPaintDevice;
class QPaintDevice;

// "Verdana" 10, the printer's font.
PrintMetrics MeasurePrintMetrics(QPaintDevice& device);
// Paints laid-out pages, the first at the device's current page; false when the device
// cannot be painted on (a printer that failed to start, a file that cannot be written).
bool PaintPrintPages(QPagedPaintDevice& device, const std::vector<PrintPage>& pages);
// Lays out and prints the record on the device (a printer or a PDF file).
bool PrintWorkRecord(QPagedPaintDevice& device, const PrintInput& input);
