#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// The "Dxf Input" dialog: the user picks a DXF file, which is imported at once at the scale
// of the ruler calibration; the drawing of the last successful import is kept as path text
// for the main window. Its texts are shown as they stand (not translated).
class TFormDxfInput : public QDialog {
    Q_OBJECT
public:
    explicit TFormDxfInput(QWidget *parent = nullptr);

    // The ruler's unit text and picture pixels per unit, used by the next import.
    void SetRulerScale(const QString &unitName, double pixelsPerUnit);

    const QString &UnitName() const { return m_unitName; }
    double PixelsPerUnit() const { return m_pixelsPerUnit; }
    // Kept from one showing to the next; a failed import leaves it as it was.
    const QString &PathData() const { return m_pathData; }

    void ButtonFileNameClick();
    // Imports the file named in the edit first when it was not the last one imported; stays
    // open after a failed import and when there is no drawing to hand over.
    void ButtonOkClick();
    void ButtonCancelClick();

    QLineEdit *EditFileName() const { return m_editFileName; }
    QPushButton *ButtonFileName() const { return m_buttonFileName; }
    QPushButton *ButtonOk() const { return m_buttonOk; }
    QPushButton *ButtonCancel() const { return m_buttonCancel; }

private:
    void CreateComponents();
    void CreateTopLayout();
    void CreateBottomLayout();
    // One import at the ruler scale; false after its error report.
    bool ImportFile(const QString &fileName);

    QWidget *m_layoutTop = nullptr;
    QLineEdit *m_editFileName = nullptr;
    QLabel *m_labelFileName = nullptr;
    QPushButton *m_buttonFileName = nullptr;
    QWidget *m_layoutBottom = nullptr;
    QWidget *m_layoutBottomCenter = nullptr;
    QPushButton *m_buttonCancel = nullptr;
    QPushButton *m_buttonOk = nullptr;
    QProgressBar *m_aniIndicatorProgress = nullptr;

    QString m_unitName;
    double m_pixelsPerUnit = 0;
    QString m_pathData;
    // The name given to the last import, whether it succeeded or not.
    QString m_lastImportName;
};

// The program's DXF input dialog; null until the program creates it.
extern TFormDxfInput *FormDxfInput;
