#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IniFile;
class QComboBox;
class QLabel;
class QPaintDevice;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QWidget;

// The "Print Preview" dialog: draws the text, rectangle and image objects of a filled print
// template onto a white paper image of the printer's page size, lets the user pick a printer
// or open the printer setup, and prints the same objects as one page. Closing it deletes the
// temporary files of the print run (the template copy and the drawing's screenshot).
//
// The dialog lives for the whole program and prints on the program's printer. A print run (see
// PrintTemplate.h): FillPrinterList(), SetScreenshotFileName(), LoadReport(copy, true), exec().
class TFormPrintPreview : public QDialog {
    Q_OBJECT
public:
    // The installed printers as the dialog sees them. The default asks the system and
    // switches the program's printer; tests put a list of their own in.
    struct TPrinterCatalog {
        std::function<QStringList()> DeviceNames;
        std::function<QString()> ActiveDeviceName;
        std::function<void(const QString &deviceName)> Activate;
    };

    // Prints on the given printer, which must outlive the dialog (the main window's); without
    // one the dialog makes a printer of its own, titled "Korvan Veltis".
    explicit TFormPrintPreview(QWidget *parent = nullptr, QPrinter *printer = nullptr);
    ~TFormPrintPreview() override;

    // The entry of the printer list that prints into a PDF file.
    static QString PdfFileEntry();
    // The system's printers followed by the PDF file entry, switching the given printer.
    static TPrinterCatalog SystemPrinterCatalog(QPrinter &printer);

    QPrinter &Printer() const { return *m_printer; }
    void SetPrinterCatalog(TPrinterCatalog catalog);
    // Opens the printer setup on the printer; true when the user accepted it. The default is
    // the page setup dialog of the system.
    std::function<bool(QPrinter &printer)> RunPrinterSetup;

    // Fills ComboBoxPrinter with the installed printers, selects the active one (which counts
    // as the user's choice) and prepares the paper.
    void FillPrinterList();
    // The screenshot that the print command made for this run: an image object showing it
    // makes it one of the files deleted on closing. Files the template names itself never are.
    void SetScreenshotFileName(const QString &fileName) { m_screenshotFileName = fileName; }
    // Reads the template copy and draws it: preview true onto the paper image, false onto the
    // printer as one page. A missing file is reported here ("#36"). Returns the text of a
    // failure that the caller reports (a template or picture that cannot be read, a printer
    // that refuses the job); empty otherwise.
    QString LoadReport(const QString &fileName, bool preview);
    // Applies the resolution and makes a white paper image of the printer's page size.
    void SetupPaper();

    // One object each, placed in percent of the paper; colours are ARGB.
    void DrawTextObject(int x, int y, int width, int height, const QString &text, int fontSize100,
                        quint32 fontColor, quint32 fontStrokeColor, const QString &align);
    void DrawRectangleObject(int x, int y, int width, int height, quint32 fillColor);
    // False with errorText when the picture file cannot be read; the fill is drawn anyway.
    bool DrawImageObject(int x, int y, int width, int height, const QString &fileName,
                         quint32 fillColor, QString *errorText = nullptr);

    void ComboBoxPrinterChange();
    void ButtonSetupClick();
    // Prints the report; on the PDF output it first asks for the file name.
    void ButtonPrintClick();
    void FormClose();
    void DeleteTempFiles();

    bool PreviewMode() const { return m_previewMode; }
    int Resolution() const { return m_resolution; }
    bool PrinterChosen() const { return m_printerChosen; }
    const QString &ReportFileName() const { return m_reportFileName; }
    const QStringList &TempFiles() const { return m_tempFiles; }
    const QImage &PaperBitmap() const { return m_paperBitmap; }

    QComboBox *ComboBoxPrinter() const { return m_comboBoxPrinter; }
    QPushButton *ButtonSetup() const { return m_buttonSetup; }
    QPushButton *ButtonPrint() const { return m_buttonPrint; }
    QLabel *ImagePaper() const { return m_imagePaper; }

private:
    void CreateComponents();
    QWidget *CreateTopStrip();
    // The painter of the current drawing: the paper image's, or the print job's.
    std::unique_ptr<QPainter> PaperPainter();
    void WithCanvas(const std::function<void(QPainter &painter)> &draw);
    QRectF ObjectRect(int x, int y, int width, int height) const;
    void ApplyResolution();
    // Template steps of LoadReport; true when the printer choice reloaded the report.
    bool ChoosePrinterOfTemplate(const QString &printerName);
    QString DrawObjects(const class IniFile &ini);
    // Draws the report onto the page the painter is open on; the failure text or empty.
    QString PrintPage(QPainter &painter, const QPaintDevice &page, const IniFile &ini);
    // Printing into a PDF file: the file is written only once the whole document exists.
    QString PrintIntoPdfFile(const IniFile &ini);
    void ShowPaper();
    void ReportHandlerFailure(const QString &failure);
    // Printing into a PDF file: the file name is asked for; false when the user cancels.
    bool AskPdfFileName();

    QComboBox *m_comboBoxPrinter = nullptr;
    QPushButton *m_buttonSetup = nullptr;
    QPushButton *m_buttonPrint = nullptr;
    QScrollArea *m_scrollBoxPreview = nullptr;
    QWidget *m_rectanglePageBackground = nullptr;
    QLabel *m_imagePaper = nullptr;
    QStatusBar *m_statusBar = nullptr;

    bool m_previewMode = true;
    int m_resolution = 0;
    bool m_printerChosen = false;
    QString m_reportFileName;
    QStringList m_tempFiles;

    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter *m_printer = nullptr;
    TPrinterCatalog m_printerCatalog;
    QString m_screenshotFileName;
    QImage m_paperBitmap;
    // The painter on the printer while a print job runs.
    QPainter *m_printPainter = nullptr;
};

// The program's print preview; null until the program creates it.
extern TFormPrintPreview *FormPrintPreview;
