#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPdfDocument;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolButton;

// The "PDF Import" dialog: one page of a PDF document, rendered at a chosen resolution,
// becomes the background picture.
//
// Use from the load-image command:
//   FormPdfImport->LoadPdf(path);
//   if (!FormPdfImport->FileName().isEmpty() && FormPdfImport->exec() == QDialog::Accepted)
//       take FormPdfImport->PageBitmap() as the new background picture.
// The dialog lives for the whole program and keeps its resolution from one import to the next.
class TFormPdfImport : public QDialog {
    Q_OBJECT
public:
    // No side of a rendered page grows beyond this; a larger page lowers the resolution.
    static constexpr int MaxPageSide = 8192;

    explicit TFormPdfImport(QWidget *parent = nullptr);
    ~TFormPdfImport() override;

    // Opens the file and shows page 1. Afterwards FileName() is the path on success and empty
    // on failure (a missing file or a document without pages fail silently).
    void LoadPdf(const QString &fileName);
    bool OpenPdf(const QString &fileName);
    void SetPage(int pageNumber);
    void SetDpi(int dpi);
    // Renders the current page at the current resolution into PageBitmap(). False, after an
    // error report, when the page cannot be rendered.
    bool RenderPage();

    const QString &FileName() const { return m_fileName; }
    int PageNumber() const { return m_pageNumber; }
    int PageCount() const { return m_pageCount; }
    int Dpi() const { return m_dpi; }
    // The rendered page, exactly as large as LabelPixel says; it survives the closing.
    const QImage &PageBitmap() const { return m_pageBitmap; }

    QLineEdit *EditPageNumber() const { return m_editPageNumber; }
    QComboBox *ComboEditDpi() const { return m_comboEditDpi; }
    QToolButton *SpeedButtonLeft() const { return m_speedButtonLeft; }
    QToolButton *SpeedButtonRight() const { return m_speedButtonRight; }
    QLabel *RectanglePdf() const { return m_rectanglePdf; }
    QLabel *LabelPages() const { return m_labelPages; }
    QLabel *LabelPixel() const { return m_labelPixel; }
    QLabel *LabelFileName() const { return m_labelFileName; }
    QPushButton *ButtonImport() const { return m_buttonImport; }
    QPushButton *ButtonCancel() const { return m_buttonCancel; }

    void EditPageNumberChange();
    void ComboEditDpiChange();
    void SpeedButtonLeftClick();
    void SpeedButtonRightClick();
    void ButtonImportClick();
    void FormShow();
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateComponents();
    QWidget *CreateControlStrip();
    QWidget *CreateBottomStrip();
    QStatusBar *CreateStatusBar();
    int PageNumberInEdit() const;
    void StepPage(int step);
    void ShowPage(QImage picture);
    // No document and no page, as at creation; the resolution stays.
    void ClearPage();

    QLineEdit *m_editPageNumber = nullptr;
    QComboBox *m_comboEditDpi = nullptr;
    QToolButton *m_speedButtonLeft = nullptr;
    QToolButton *m_speedButtonRight = nullptr;
    QScrollArea *m_scrollBoxMain = nullptr;
    QLabel *m_rectanglePdf = nullptr;
    QLabel *m_labelPages = nullptr;
    QLabel *m_labelPixel = nullptr;
    QLabel *m_labelFileName = nullptr;
    QPushButton *m_buttonImport = nullptr;
    QPushButton *m_buttonCancel = nullptr;

    std::unique_ptr<QPdfDocument> m_document;
    int m_pageNumber = 0;
    int m_dpi = 72;
    int m_pageCount = 0;
    QString m_fileName;
    QImage m_pageBitmap;
};

// The program's PDF import dialog; null until the program creates it.
extern TFormPdfImport *FormPdfImport;
