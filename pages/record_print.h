#pragma once
// The printed work record: the laid-out pages (work_record.h) painted on a printer or a PDF
// file, with the picture of the sections (record_chart.h) after the table.
#include <vector>

#include "pages/work_record.h"

class QPagedPaintDevice;
class QPaintDevice;

// "Verdana" 10, the printer's font.
PrintMetrics MeasurePrintMetrics(QPaintDevice& device);
// Lays out and prints the record on the device (a printer or a PDF file).
bool PrintWorkRecord(QPagedPaintDevice& device, const PrintInput& input);
