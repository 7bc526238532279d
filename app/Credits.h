#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The licence notices of the third-party libraries, filled once when the dialog is made.
class TFormCredits : public QDialog {
    Q_OBJECT
public:
    explicit TFormCredits(QWidget *owner = nullptr);

    // Shows the dialog modally.
    void Execute();

    QLabel *LabelTitle = nullptr;
    QPlainTextEdit *MemoCredits = nullptr;
    QWidget *LayoutControls = nullptr;
    QPushButton *ButtonClose = nullptr;

    void ButtonCloseClick() { accept(); }

private:
    void FillCredits();
};
