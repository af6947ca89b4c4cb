#pragma once

#include "card/DZM000.h"
#include "card/PaymentWrite.h"
#include "common/PaymentMeans.h"
#include "app/base/Session.h"
#include "platform/ClientKey.h"
#include "platform/Decimal.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;
class TwCombo;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;
class TwNumLabel;
struct WriteAuthor;

// The stay a payment is for, as its host names it (the settlement's row, the deposit
// popup's stay); an empty value clears the form's stay.
struct TPaymentStay
{
    QString upjang, rsvNo, manageNo;
    QString roomNo;   // also the bill of card, locker and voucher records
    QString memberNo; // the stay's member, or a group's event: pre-fills the event, credit and prepaid pages
    QString memberName;     // kept, not shown
    QString presetOperator; // confirmed by the host: no password is asked again
};

// The payment-means form: where a payment or a refund is taken into a stay's folio. It
// is no screen of its own: a host (the settlement screen, the deposit popup) creates it
// with itself as owner and puts it into one of its panels with embedInto(). The host
// names the mode: the deposit popup takes deposits (cash, card, EasyCheck only), the
// settlement every configured means. One page per pay code the site offers (its row of
// payment means, TPaymentMeans::offered); the page's tag is its pay code. Every payment kind is one entry of
// the form's table of kinds (its page and fields, its checks, what its line carries), read alike by the
// layout, the checks and the save; its sign, raise kind, record and payment sequence are
// its row of payment means. Each field declares its edges there too: what leaving it,
// Enter in it and its picker do, and whether the stay fills it.
//
// Enter in a page's last input saves the payment: the card page asks the card terminal
// first, every page builds its payment (TPayment) and writes it with WritePayment in one
// transaction. After each committed payment the form emits paymentSaved(); the host
// refreshes itself from it (the settlement screen searches the party again, the
// deposit popup its lines).
class TfrmDZM000 : public QWidget
{
    Q_OBJECT

public:
    enum class Mode {
        Settlement, // every configured means; a payment raised as a settlement's
        Deposit     // cash, card and EasyCheck only, raised as deposits; other means' slips printed
    };
    // `programId`: the host's program, whose right the operator's password proves.
    TfrmDZM000(QWidget *owner, Mode mode, const QString &programId);
    ~TfrmDZM000() override;

    // Puts the form into the host's panel, filling it.
    void embedInto(QWidget *panel);

    // The stay the next payment is for; an empty one clears it.
    void SetPaymentContext(const TPaymentStay &stay);
    // Writes an amount into the current page's amount input (the balance to settle).
    void SetAmount(const Decimal &amount);

    // Focuses the first input of the current page.
    void PageControl1Change();
    // The hosts' F9 (forward) and Shift+F9 (back): steps the page while one of the form's
    // inputs has the focus (from the last to the first and back round), then focuses the
    // page's first input.
    void StepPaymentMeans(bool forward);
    // The index of the current page while one of the form's inputs has the focus, -1 otherwise.
    int ActiveInputPage() const { return m_activeInputPage; }
    // The pay code of the current page; empty without pages.
    QString CurrentPayCode() const;
    // Makes the page of the pay code current (the speed buttons and the "기타" menu); false
    // when no page carries it.
    bool ShowPayPage(const QString &payCode);
    QStringList PayCodes() const;
    bool DepositMode() const { return m_depositMode; }

    // The settlement screen's cancel: first page, every input and the context emptied.
    void ResetForm();
    void ClearPreCardCheck();

    // The save of the current page, as Enter in its last input runs it.
    void SavePayment();
    void ApproveCardAndSave(bool approve = true);
    bool ValidatePage();
    // Rebuilds the stay's bill lines in a transaction of its own; false after its message.
    bool RebuildBill();

    // The busy panel of the card page ("신용카드 승인요청 중..."); the deposit popup shows
    // it while it cancels a card.
    void ShowCardBusy(bool busy);

signals:
    // A payment was committed: its folio sequence number and pay code.
    void paymentSaved(const QString &seqNo, const QString &payCode);
    // The cash receipt offered after a payment was issued and recorded.
    void cashReceiptSaved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct PayField;
    struct PayKind;
    struct Page;
    struct Input;
    // The table of payment kinds, in the order of the speed buttons and the "기타" menu.
    static const std::vector<PayKind> &payKinds();
    // A kind's line as the payment means have it: its row, whether the deposit popup
    // takes it, and what stands behind it (the record beside its line).
    const TPaymentMeans *lineMeans(const PayKind &kind) const;
    bool takesDeposits(const PayKind &kind) const;
    Backing recordOf(const PayKind &kind) const;
    // A field's own check: passed, refused (the check stops), or refused with the
    // checks after it still made (a locker refused, its amount still checked).
    enum class Verdict { Pass, Stop, Refused };
    void buildUi();
    void buildBar(QWidget *bar);
    void buildPage(const PayKind &kind);
    QWidget *newControl(const PayField &field);
    void loadTicketKinds();
    // The page holding a control; null when its page is not configured.
    Page *pageOf(const QWidget *control) const;
    Page *currentPage() const;
    // The prepaid-card box is ticked and belongs to the page.
    bool preCardTicked(const Page &page) const;
    // The declared control; null for another.
    const Input *inputOf(const QObject *control) const;
    void inputEntered(const Input &input);
    void inputLeft(const Input &input);
    bool inputKeyDown(const Input &input, int key, Qt::KeyboardModifiers mods);
    bool inputKeyPress(QWidget *w, QChar c);
    void pick(const Input &input);
    void emptyInput(const Input &input, bool withInput);
    // What the inputs do when left (true: the input holds what it accepts) and on Enter.
    void takeTrack(TwEdit *cardNo, TwMaskEdit *validThru, const TwNumEdit *months);
    bool leaveCardNo();
    bool leaveEasyCheckCardNo();
    void keyedValidThru();
    void takeCard();
    void takeEasyCheck();
    bool leaveLocker();
    bool lookUpLocker(bool leaving);
    bool lookUpGroup();
    bool leaveTicketNo();
    bool leaveTrustMember();
    bool lookUpPrepaidCompany();
    void ticketKindChanged();
    void checkVoucher();
    // The page's fields' own checks in their order: a required one empty, the amount,
    // a field's rule; false after the first refusal that stops.
    bool checkFields(const Page &page);
    bool checkAmount(const Page &page);
    Verdict checkLocker();
    Verdict checkGroup();
    Verdict checkVoucherLeft();
    Verdict checkTrustMember();
    Verdict checkPrepaidCompany();
    Verdict checkPrepaidBalance();
    bool lookUpTrustMember(bool tell);
    QString lockerKey() const; // the locker and its golfer's sequence: "0101-01"
    bool validateCardAmount();
    bool confirmOperator();
    bool m_passwordConfirmed = false; // the payment being saved asked the password
    void savePayment(bool &reachedTransaction);
    // The payment the page holds, as it is written.
    TPayment paymentOf(const Page &page) const;
    // After a commit whose answer was lost, or a failed save: true when the payment stands.
    bool settleFailedSave(const std::exception &e, bool card);
    void afterPaymentSaved(const QString &seqNo, const QString &payCode);
    void handleSaveError(const QString &text, bool cardApproved);
    // Every way out of a card save that did not commit: the approval is cancelled at the
    // terminal, the clerk told once, the form cleared of the card.
    void cancelApproval(const QString &why);
    void clearCardRecord();

public:
    // After a COMMIT that went unanswered: 1 stored, 0 not stored, -1 still unknown.
    static int resolveUnknownCommit();
    // The card record of the card and EasyCheck pages.
    TCard m_card;
    // The amount the card network granted the approval being saved.
    Decimal m_grantedAmount;

    QStackedWidget *PageControl1 = nullptr;
    QToolButton *sbtCash = nullptr, *sbtCard = nullptr, *sbtTrust = nullptr, *sbtRefund1 = nullptr,
                *sbtETC = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QWidget *panTask = nullptr;
    // inputs, by page
    TwNumEdit *nedCash = nullptr;
    QCheckBox *PreCardCheck = nullptr;
    TwEdit *PreCardNum = nullptr;
    TwNumEdit *nedCard = nullptr, *nedHalbuMonth = nullptr;
    TwEdit *edtCardNo = nullptr;
    TwMaskEdit *medValidThru = nullptr;
    TwLabel *wlbCardCompName = nullptr, *wlbCardJoinNo = nullptr, *wlbAgreeNo = nullptr;
    TwEdit *edtCardNo2 = nullptr, *edtAgreeNo2 = nullptr;
    TwMaskEdit *medValidThru2 = nullptr;
    TwNumEdit *nedCard2 = nullptr, *nedHalbuMonth2 = nullptr;
    TwLabel *wlbCardCompName2 = nullptr, *wlbCardJoinNo2 = nullptr;
    TwEdit *edtLockerNo = nullptr;
    QToolButton *sbtSearchLockerNo = nullptr;
    TwLabel *wlbComeName = nullptr, *wlbLockerSeq = nullptr;
    TwNumEdit *nedGolfDefer = nullptr;
    TwEdit *edtEventNo = nullptr;
    QToolButton *sbtSearchEventNo = nullptr;
    TwLabel *wlbEventName = nullptr, *wlbEventCode = nullptr, *wlbGroupChargeCode = nullptr;
    TwNumEdit *nedGroupDefer = nullptr;
    TwCombo *cboTicketKind = nullptr;
    TwEdit *edtTicketNo = nullptr;
    TwNumLabel *nlbPubAmt = nullptr, *nlbRestAmt = nullptr;
    TwNumEdit *nedTicket = nullptr;
    TwEdit *edtTrustMemberNo = nullptr;
    QToolButton *sbtSearchTrustMemberNo = nullptr;
    TwLabel *wlbTrustMemberName = nullptr;
    QLabel *lblTrustInfo = nullptr;
    TwNumEdit *nedTrust = nullptr;
    QPlainTextEdit *mmoTrust = nullptr;
    TwNumEdit *nedRefundRsvAmt = nullptr;
    QPlainTextEdit *mmoRefundRsvAmt = nullptr;
    TwNumEdit *nedRefund1 = nullptr, *nedRefund2 = nullptr, *nedPakage = nullptr, *nedCorin = nullptr;
    QPlainTextEdit *mmoRefund2 = nullptr, *mmoPakage = nullptr, *Memo1 = nullptr;
    TwEdit *edtDepositMemberNo = nullptr;
    QToolButton *sbtSearchDepositMemberNo = nullptr;
    TwLabel *wlbDepositMemberName = nullptr, *wlbCheckBalance = nullptr;
    TwNumLabel *nlbRemainDeposit = nullptr;
    QLabel *lblChangeDepositInfo = nullptr;
    TwNumEdit *nedTransperDeposit = nullptr;

private:
    std::vector<Page *> m_pages; // the configured pages, in page order
    std::vector<Input> m_inputs; // every declared control built, the pages left out too
    std::vector<TTicket> m_tickets;
    std::vector<TPaymentMeans> m_means; // the server's payment means, read at creation
    bool m_depositMode = false;
    QString m_programId;
    int m_activeInputPage = -1;
    QString m_taskDate;
    TPaymentStay m_stay;
    // one key per payment the clerk makes: a retry after an unknown outcome sends it again
    ClientKey m_clientKey;
    QString m_clientKeyFor; // what the pending key was taken for
    bool m_saving = false;
    // the card approval waiting for its payment; cancelled should the form go first
    TApprovalHold m_hold;
};
