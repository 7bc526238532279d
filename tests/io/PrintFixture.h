#pragma once

// A print preview on a PDF printer with a list of printers of the test's own, and helpers that
// look at the paper image.

#include "io/PrintPreview.h"
#include "platform/ScriptedModalInteraction.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QString WriteTextFile(const QString &fileName, const QByteArray &text)
{
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return fileName;
}

// The smallest rectangle holding every pixel for which the test holds; empty when none does.
template <typename Test> QRect PixelsWhere(const QImage &image, Test test)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

inline QRect PixelsOf(const QImage &image, QRgb colour)
{
    return PixelsWhere(image, [colour](QRgb pixel) { return pixel == colour; });
}

inline QRect InkedPixels(const QImage &image)
{
    return PixelsWhere(image, [](QRgb pixel) { return pixel != 0xFFFFFFFF; });
}

class PrintPreviewFixture : public ::testing::Test {
protected:
    PrintPreviewFixture()
    {
        QPrinter &printer = preview.Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        printer.setResolution(96);
        UsePrinters({}, QString());
        preview.SetupPaper();
    }

    void UsePrinters(const QStringList &names, const QString &active)
    {
        printerNames = names;
        activePrinter = active;
        preview.SetPrinterCatalog({[this] { return printerNames; },
                                   [this] { return activePrinter; },
                                   [this](const QString &name) {
                                       activePrinter = name;
                                       activated << name;
                                   }});
    }

    // A template copy of the run; the preview deletes it when it closes.
    QString Template(const QByteArray &text, const QString &name = "copy.def")
    {
        return WriteTextFile(folder.filePath(name), text);
    }

    // Loads the text as the run's copy in preview mode; true when nothing failed.
    bool Preview(const QByteArray &text)
    {
        return preview.LoadReport(Template(text), true).isEmpty();
    }

    const QImage &Paper() const { return preview.PaperBitmap(); }
    QRect PaperRect(double x, double y, double width, double height) const
    {
        const double w = Paper().width(), h = Paper().height();
        return QRectF(x * w / 100, y * h / 100, width * w / 100, height * h / 100).toRect();
    }

    QTemporaryDir folder;
    ScriptedModalInteraction modal;
    TFormPrintPreview preview;
    QStringList printerNames;
    QString activePrinter;
    QStringList activated;
};

// Two rectangles are the same within a pixel on each edge.
inline ::testing::AssertionResult NearlyEqual(const QRect &actual, const QRect &expected)
{
    const bool near = std::abs(actual.left() - expected.left()) <= 1 &&
                      std::abs(actual.top() - expected.top()) <= 1 &&
                      std::abs(actual.right() - expected.right()) <= 1 &&
                      std::abs(actual.bottom() - expected.bottom()) <= 1;
    if (near)
        return ::testing::AssertionSuccess();
    const auto text = [](const QRect &r) {
        return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return ::testing::AssertionFailure()
           << text(actual).toStdString() << " instead of " << text(expected).toStdString();
}
