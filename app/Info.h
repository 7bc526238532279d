#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The about box: product title, the program's file version, the maker and two web addresses
// that open in the browser.
class TFormInfo : public QDialog {
    Q_OBJECT
public:
    // The maker's addresses and company line, supplied with the build.
    static const char *const SoftwareUrl;
    static const char *const MakerUrl;
    static const char *const CompanyLine;

    explicit TFormInfo(QWidget *owner = nullptr);

    // Shows the dialog modally.
    void Execute();

    QLabel *Image1 = nullptr;
    QLabel *LabelTitle = nullptr;
    QLabel *LabelVersion = nullptr;
    QLabel *LabelVersionDesc = nullptr;
    QLabel *LabelSWWebsite = nullptr;
    QLabel *LabelSWURL = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *LabelCompany = nullptr;
    QLabel *LabelKorvanURL = nullptr;
    QFrame *Line1 = nullptr;
    QWidget *LayoutBottom = nullptr;
    QPushButton *ButtonOk = nullptr;

    // Opens an address in the system's browser; failures are not reported.
    std::function<bool(const QUrl &)> OpenUrl;

    void FormShow();
    void LabelSWURLClick();
    void LabelKorvanURLClick();
    void ButtonOkClick() { accept(); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
