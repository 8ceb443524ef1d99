#pragma once

#include "platform/Platform.h"

// The printer dialog of Qt: every installed printer, and printing to a PDF file, which works
// with no printer at all.
class QtPrintDialogService : public PrintDialogService {
public:
    PrintResult print(const QString& title,
                      const std::function<bool(QPagedPaintDevice&)>& paint) override;
};
