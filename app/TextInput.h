#pragma once

#include <QDialog>

#include <optional>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the text of a text object. Made once and kept, like the other small dialogs; the
// caller fills EditText before each use and reads it after OK.
class TFormTextInput : public QDialog {
    Q_OBJECT
public:
    explicit TFormTextInput(QWidget *owner = nullptr);

    // Shows the dialog modally with the given text; the entered text after OK, else nothing.
    std::optional<QString> Execute(const QString &text);

    QFrame *Rectangle1 = nullptr;
    QLabel *LabelText = nullptr;
    QLineEdit *EditText = nullptr;
    QFrame *Rectangle2 = nullptr;
    QPushButton *ButtonOk = nullptr;
    QPushButton *ButtonCancel = nullptr;

    void FormShow();
    // Enter closes with OK, Escape with Cancel.
    void EditTextKeyUp(int key);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
