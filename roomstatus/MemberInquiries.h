#pragma once

#include "app/forms/InquiryPage.h"

#include <QFrame>

class QLabel;
class QPushButton;
class TwEdit;

// What the members of a corporate representative used: their stays of the period with
// the sales and room charges of each. Printed as DBP230.
class TfrmDBS230 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS230(QWidget *parent = nullptr);
    TwEdit *edtMemberNo = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
};

class QScrollArea;
class TRealGrid;
class TwLabel;
class QPlainTextEdit;

// A holder's card on the member inquiry: name, number, the birth part of the identity
// number and the photograph, or the words that there is none.
class TfrmDBS161 : public QFrame
{
    Q_OBJECT
public:
    explicit TfrmDBS161(QWidget *parent = nullptr);
    // Shows a photograph: a JPEG (JFIF or EXIF, turned as it was taken) through Qt's image
    // reader; anything else, or nothing, shows the no-photo words. False with the reader's
    // words in `error` when a JPEG cannot be decoded.
    bool LoadPhoto(const QByteArray &photo, QString &error);

    QLabel *lblFamilyName = nullptr;
    QLabel *lblFamilyNo = nullptr;
    QLabel *lblIdNo = nullptr;
    QLabel *imgFamily = nullptr;
    QLabel *lblNoImage = nullptr;
};

// "회원조회": a membership found by number or name, its holders' cards, its usage and
// restriction, its delegate and address, and the stays of all its members in the period.
class TfrmDBS160 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS160(QWidget *parent = nullptr);

    TwEdit *edtMemberNo = nullptr;
    TwLabel *wlbMemberName = nullptr;
    TwLabel *wlbMsg = nullptr;
    TwLabel *wlbDelegateName = nullptr, *wlbDelegateIdNo = nullptr, *wlbMemberInfo = nullptr,
            *wlbPost = nullptr, *wlbAddress1 = nullptr, *wlbAddress2 = nullptr;
    TRealGrid *rgrUseDates = nullptr;
    QScrollArea *scbFamily = nullptr;
    QPushButton *bbtReceipt = nullptr;
    // the shown cards, in holder order
    QList<TfrmDBS161 *> Cards;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtPreviewClick() override;
    void BindCriteria(Query &query) override;

private:
    void bbtReceiptClick();
    void showMember();
    void showCards();
    QString m_mainMemberNo;
};

// "히스토리 조회": reservations and registrations of the period found by reservation,
// guest, member or room; the reservation's and the registration's remarks of the row.
class TfrmDBS170 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS170(QWidget *parent = nullptr);
    TwEdit *edtRsvNo = nullptr;
    TwEdit *edtGuestName = nullptr;
    TwEdit *edtMemberNo = nullptr;
    TwEdit *edtRoomNo = nullptr;
    QPlainTextEdit *memRsvRemarks = nullptr;
    QPlainTextEdit *memRegRemarks = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void BindCriteria(Query &query) override;
};
