/*
 * Builds and runs a modal popup that changes, splits or cancels one room reservation, picked
 * through the mode buttons or the F4, F5 and F6 keys. On its first activation it looks the
 * reservation up and copies the stored values into both a read-only left panel and the editable
 * right panel. As entries are left, fieldExit refreshes their code names, derives check-out from
 * nights or nights from check-out, and records in m_changed each entry that now differs from the
 * stored value. bbtOKClick validates for the current mode, asks the clerk to confirm, passes the
 * night-audit lock and the operator password, then stores everything through PR_CAI010_22 plus a
 * follow-up procedure for change or cancel. The popup is accepted only after that save succeeds.
 */
#include "DAH100.h"

#include "app/base/FieldKeys.h"
#include "app/base/FieldNames.h"
#include "app/base/RefuseField.h"
#include "app/forms/DateEdit.h"
#include "app/forms/PickerButton.h"
#include "common/CodeLookup.h"
#include "common/PopupSave.h"
#include "common/StayLookup.h"

#include "app/base/AppStyle.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZP040.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Formats a count with no digit grouping, so 1000 reads "1000" in the messages built below.
QString plainNumber(int n)
{
    return QString::number(n);
}

// Inserts dashes into an eight-character stored value and returns any other length unchanged:
// "abcdefgh" becomes "abcd-ef-gh", while an empty value from a missing row stays empty.
QString dashed(const QString &date8)
{
    return date8.size() == 8 ? date8.left(4) + u'-' + date8.mid(4, 2) + u'-' + date8.mid(6) : date8;
}

} // namespace

// The reservation number is only written into the criteria box here; it is looked up on the first
// window activation in event(), not in the constructor.
TfrmDAH100::TfrmDAH100(QWidget *owner, const QString &upjangCode, const QString &rsvNo)
    : TfrmDZP000(owner), m_upjang(upjangCode)
{
    setObjectName(QStringLiteral("frmDAH100"));
    setWindowTitle(QStringLiteral("예약 변경 / 예약 취소"));
    resize(640, 470);
    buildControls();
    bbtOK->setText(QStringLiteral("확인(F10)"));
    bbtClose->setText(QStringLiteral("종료(F12)"));
    bbtAdd->hide();
    bbtDelete->hide();
    // F4 switches the mode here; the base's add and delete keys stay unused
    popHotkeyAdd->setShortcut({});
    popHotkeyDelete->setShortcut({});
    // A blank number leaves the popup waiting for the clerk to type one and press search.
    edtRsvNo->setText(rsvNo);
}

// Lays out the criteria box, three mode buttons, the stored-values panel, the entry panel and a
// cancel panel stacked over the entries. It then wires the hotkeys, the code pickers and the exit
// reporting for every entry.
void TfrmDAH100::buildControls()
{
    auto *criteria = new QWidget(this);
    criteria->setObjectName(QStringLiteral("panCriteria"));
    auto *crow = new QHBoxLayout(criteria);
    crow->setContentsMargins(0, 0, 0, 0);
    crow->addWidget(new QLabel(QStringLiteral("예약번호"), criteria));
    edtRsvNo = new TwEdit(criteria);
    edtRsvNo->setObjectName(QStringLiteral("edtRsvNo"));
    edtRsvNo->setTag(FieldTag::Digits);
    edtRsvNo->setMaxLength(10);
    edtRsvNo->setFixedWidth(110);
    crow->addWidget(edtRsvNo);
    crow->addStretch();
    // The criteria row goes to the base form's search panel, not to panMain.
    PlaceOnSearchPanel(criteria);

    auto *root = new QVBoxLayout(panMain);
    auto *modes = new QHBoxLayout;
    // The buttons are auto-exclusive, so clicking one unchecks the others before sbtNewRsvClick
    // runs. NoFocus keeps the keyboard focus in the entry being edited when a button is clicked.
    auto modeButton = [&](const QString &name, const QString &caption) {
        auto *b = new QToolButton(panMain);
        b->setObjectName(name);
        b->setText(caption);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(150, 30);
        modes->addWidget(b);
        return b;
    };
    sbtChangeRsv = modeButton(QStringLiteral("sbtChangeRsv"), QStringLiteral(" 예약변경(F4)"));
    sbtNewRsv = modeButton(QStringLiteral("sbtNewRsv"), QStringLiteral(" 예약분할(F5)"));
    sbtCancelRsv = modeButton(QStringLiteral("sbtCancelRsv"), QStringLiteral(" 예약취소(F6)"));
    // Change is the starting mode; FormCreate and every search set it again through setMode.
    sbtChangeRsv->setChecked(true);
    modes->addStretch();
    root->addLayout(modes);

    auto *panels = new QGridLayout;
    root->addLayout(panels);

    auto label = [](QWidget *parent, const QString &name) {
        auto *l = new TwLabel(parent);
        l->setObjectName(name);
        return l;
    };
    auto numLabel = [](QWidget *parent, const QString &name) {
        auto *l = new TwNumLabel(parent);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFixedWidth(50);
        return l;
    };

    // the reservation as stored
    panLeft = new QGroupBox(QStringLiteral("예 약 정 보"), panMain);
    panLeft->setObjectName(QStringLiteral("panLeft"));
    auto *left = new QGridLayout(panLeft);
    int r = 0;
    // Each call fills one grid row and advances the shared row counter r, so the order of these
    // calls is the order shown on screen.
    auto leftPair = [&](const QString &caption, TwLabel *code, TwLabel *name) {
        left->addWidget(new QLabel(caption, panLeft), r, 0);
        code->setFixedWidth(90);
        left->addWidget(code, r, 1);
        if (name)
            left->addWidget(name, r, 2);
        ++r;
    };
    wlbOriRoomType = label(panLeft, QStringLiteral("wlbOriRoomType"));
    wlbOriRoomTypeName = label(panLeft, QStringLiteral("wlbOriRoomTypeName"));
    leftPair(QStringLiteral("객 실 유 형"), wlbOriRoomType, wlbOriRoomTypeName);
    wlbOriRoomView = label(panLeft, QStringLiteral("wlbOriRoomView"));
    wlbOriRoomViewName = label(panLeft, QStringLiteral("wlbOriRoomViewName"));
    leftPair(QStringLiteral("객 실 전 망"), wlbOriRoomView, wlbOriRoomViewName);
    wlbOriExclusiveCode = label(panLeft, QStringLiteral("wlbOriExclusiveCode"));
    wlbOriExclusiveCodeName = label(panLeft, QStringLiteral("wlbOriExclusiveCodeName"));
    leftPair(QStringLiteral("전 용 구 분"), wlbOriExclusiveCode, wlbOriExclusiveCodeName);
    wlbOriMemberNo = label(panLeft, QStringLiteral("wlbOriMemberNo"));
    wlbOriMemberName = label(panLeft, QStringLiteral("wlbOriMemberName"));
    leftPair(QStringLiteral("회 원 번 호"), wlbOriMemberNo, wlbOriMemberName);
    wlbOriGuestType = label(panLeft, QStringLiteral("wlbOriGuestType"));
    wlbOriGuestTypeName = label(panLeft, QStringLiteral("wlbOriGuestTypeName"));
    leftPair(QStringLiteral("고 객 유 형"), wlbOriGuestType, wlbOriGuestTypeName);
    wlbOriCheckInDate = label(panLeft, QStringLiteral("wlbOriCheckInDate"));
    leftPair(QStringLiteral("입 실 일 자"), wlbOriCheckInDate, nullptr);
    nlbOriNights = numLabel(panLeft, QStringLiteral("nlbOriNights"));
    left->addWidget(new QLabel(QStringLiteral("투 숙 일 수"), panLeft), r, 0);
    left->addWidget(nlbOriNights, r++, 1, Qt::AlignLeft);
    wlbOriCheckOutDate = label(panLeft, QStringLiteral("wlbOriCheckOutDate"));
    leftPair(QStringLiteral("퇴 실 일 자"), wlbOriCheckOutDate, nullptr);
    nlbOriRoomCnt = numLabel(panLeft, QStringLiteral("nlbOriRoomCnt"));
    nlbOriCheckInRoomCnt = numLabel(panLeft, QStringLiteral("nlbOriCheckInRoomCnt"));
    auto *counts = new QHBoxLayout;
    counts->addWidget(nlbOriRoomCnt);
    counts->addWidget(new QLabel(QStringLiteral("입실객실수"), panLeft));
    counts->addWidget(nlbOriCheckInRoomCnt);
    counts->addStretch();
    left->addWidget(new QLabel(QStringLiteral("예약객실수"), panLeft), r, 0);
    left->addLayout(counts, r++, 1, 1, 2);
    // Only the name column stretches, so the code labels keep their fixed 90-pixel width.
    left->setColumnStretch(2, 1);
    panels->addWidget(panLeft, 0, 0);

    // the entries
    panRight = new QGroupBox(QStringLiteral("변 경 정 보"), panMain);
    panRight->setObjectName(QStringLiteral("panRight"));
    auto *right = new QGridLayout(panRight);
    r = 0;
    auto codeRow = [&](const QString &caption, const QString &field, int tag, TwEdit *&edit,
                       QToolButton *&picker, TwLabel *&name, const QString &nameField) {
        right->addWidget(new QLabel(caption, panRight), r, 0);
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        edit = new TwEdit(panRight);
        edit->setObjectName(QStringLiteral("edt") + field);
        edit->setTag(tag);
        edit->setFixedWidth(90);
        picker = new QToolButton(panRight);
        picker->setObjectName(FieldNames::pickerOfStem(field));
        picker->setText(QStringLiteral("…"));
        picker->setFocusPolicy(Qt::NoFocus);
        name = label(panRight, nameField);
        row->addWidget(edit);
        row->addWidget(picker);
        row->addWidget(name, 1);
        right->addLayout(row, r++, 1);
    };
    // Room type and room view are upper-cased codes of at most two characters, checked against
    // their code lists when the entry is left.
    codeRow(QStringLiteral("* 객 실 유 형"), QStringLiteral("RoomType"), 13, edtRoomType, sbtSearchRoomType,
            wlbRoomType, QStringLiteral("wlbRoomType"));
    edtRoomType->setCharCase(TwEdit::UpperCase);
    edtRoomType->setMaxLength(2);
    codeRow(QStringLiteral("* 객 실 전 망"), QStringLiteral("RoomView"), 13, edtRoomView, sbtSearchRoomView,
            wlbRoomView, QStringLiteral("wlbRoomView"));
    edtRoomView->setCharCase(TwEdit::UpperCase);
    edtRoomView->setMaxLength(2);
    codeRow(QStringLiteral("* 전 용 구 분"), QStringLiteral("ExclusiveCode"), 13, edtExclusiveCode,
            sbtSearchExclusiveCode, wlbExclusiveCode, QStringLiteral("wlbExclusiveCode"));
    // The exclusive code is shown but never typed: it is read-only here and disabled again after
    // each search.
    edtExclusiveCode->setReadOnly(true);
    edtExclusiveCode->setFocusPolicy(Qt::NoFocus);
    codeRow(QStringLiteral("* 회 원 번 호"), QStringLiteral("MemberNo"), 11, edtMemberNo, sbtSearchMemberNo,
            wlbMemberName, QStringLiteral("wlbMemberName"));
    edtMemberNo->setMaxLength(10);
    codeRow(QStringLiteral("* 고 객 유 형"), QStringLiteral("GuestType"), 11, edtGuestType,
            sbtSearchGuestType, wlbGuestType, QStringLiteral("wlbGuestType"));
    edtGuestType->setMaxLength(3);
    auto dateRow = [&](const QString &caption, const QString &name) {
        right->addWidget(new QLabel(caption, panRight), r, 0);
        TwMaskEdit *m = NewDateEdit(panRight, name, 90);
        m->setTag(FieldTag::Digits);
        right->addWidget(m, r++, 1, Qt::AlignLeft);
        return m;
    };
    auto numRow = [&](const QString &caption, const QString &name, int digits) {
        right->addWidget(new QLabel(caption, panRight), r, 0);
        auto *n = new TwNumEdit(panRight);
        n->setObjectName(name);
        n->setMaxDigits(digits);
        n->setFixedWidth(50);
        right->addWidget(n, r++, 1, Qt::AlignLeft);
        return n;
    };
    medCheckInDate = dateRow(QStringLiteral("* 입 실 일 자"), QStringLiteral("medCheckInDate"));
    nedNights = numRow(QStringLiteral("* 투 숙 일 수"), QStringLiteral("nedNights"), 2);
    medCheckOutDate = dateRow(QStringLiteral("* 퇴 실 일 자"), QStringLiteral("medCheckOutDate"));
    nedRoomCnt = numRow(QStringLiteral("* 객 실 수"), QStringLiteral("nedRoomCnt"), 3);
    // The stretch row pushes the entry rows to the top of the panel.
    right->setRowStretch(r, 1);
    panels->addWidget(panRight, 0, 1);

    // the canceller, over the entries in cancel mode
    panCancelRsvInfo = new QGroupBox(QStringLiteral("취 소 정 보"), panMain);
    panCancelRsvInfo->setObjectName(QStringLiteral("panCancelRsvInfo"));
    // The cancel panel shares grid cell (0, 1) with panRight and paints its own background, so
    // when setMode shows and raises it, it covers the entries. It stays hidden and disabled
    // outside cancel mode.
    panCancelRsvInfo->setAutoFillBackground(true);
    auto *cancel = new QGridLayout(panCancelRsvInfo);
    cancel->addWidget(new QLabel(QStringLiteral("취 소 자 명"), panCancelRsvInfo), 0, 0);
    edtAcceptName = new TwEdit(panCancelRsvInfo);
    edtAcceptName->setObjectName(QStringLiteral("edtAcceptName"));
    edtAcceptName->setMaxLength(50);
    cancel->addWidget(edtAcceptName, 0, 1);
    cancel->addWidget(new QLabel(QStringLiteral("연  락  처"), panCancelRsvInfo), 1, 0);
    edtAcceptTelNo = new TwEdit(panCancelRsvInfo);
    edtAcceptTelNo->setObjectName(QStringLiteral("edtAcceptTelNo"));
    edtAcceptTelNo->setTag(FieldTag::DigitsDash);
    edtAcceptTelNo->setMaxLength(20);
    cancel->addWidget(edtAcceptTelNo, 1, 1);
    cancel->addWidget(new QLabel(QStringLiteral("참 고 사 항"), panCancelRsvInfo), 2, 0, Qt::AlignTop);
    mmoRemarks = new QPlainTextEdit(panCancelRsvInfo);
    mmoRemarks->setObjectName(QStringLiteral("mmoRemarks"));
    mmoRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cancel->addWidget(mmoRemarks, 2, 1);
    // The same cell as panRight, on purpose.
    panels->addWidget(panCancelRsvInfo, 0, 1);
    panCancelRsvInfo->hide();
    panCancelRsvInfo->setEnabled(false);

    lblInfo = new QLabel(panMain);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    root->addWidget(lblInfo);

    popHotKeyChangeRsv = FormKit::addHotkey(this, QStringLiteral("popHotKeyChangeRsv"),
                                            QStringLiteral("예약변경"), QKeySequence(Qt::Key_F4));
    popHotKeyNewRsv = FormKit::addHotkey(this, QStringLiteral("popHotKeyNewRsv"), QStringLiteral("예약분할"),
                                         QKeySequence(Qt::Key_F5));
    popHotKeyCancelRsv = FormKit::addHotkey(this, QStringLiteral("popHotKeyCancelRsv"),
                                            QStringLiteral("예약취소"), QKeySequence(Qt::Key_F6));
    // Each button and each hotkey passes its own mode, captured by value, to sbtNewRsvClick
    // through runHandler.
    const std::pair<QToolButton *, Mode> buttons[] = {
        {sbtChangeRsv, Mode::Change}, {sbtNewRsv, Mode::Split}, {sbtCancelRsv, Mode::Cancel}};
    for (const auto &[button, m] : buttons)
        connect(button, &QToolButton::clicked, this, [this, m] { runHandler([&] { sbtNewRsvClick(m); }); });
    const std::pair<QAction *, Mode> keys[] = {{popHotKeyChangeRsv, Mode::Change},
                                               {popHotKeyNewRsv, Mode::Split},
                                               {popHotKeyCancelRsv, Mode::Cancel}};
    for (const auto &[action, m] : keys)
        connect(action, &QAction::triggered, this, [this, m] {
            // a menu key works only where the popup is editing
            if (!isSearchMode())
                runHandler([&] { sbtNewRsvClick(m); });
        });

    // Every picker runs through runHandler like the other handlers of this form.
    const auto run = [this](const std::function<void()> &f) { runHandler(f); };
    // Room type and room view lists are filtered by this popup's upjang code; the guest-type list
    // gets an empty filter.
    const auto commonCode = [this](const QString &head, bool upjangFilter) {
        return [this, head, upjangFilter](QString &code, QString &name) {
            return PickCommonCode(head, code, name, false, upjangFilter ? m_upjang : QString());
        };
    };
    // Each picker ties a button, its entry and its name label to a lookup that fills the code and
    // the name.
    WirePicker({sbtSearchRoomType, edtRoomType, wlbRoomType, commonCode(QStringLiteral("DA009"), true)}, run);
    WirePicker({sbtSearchRoomView, edtRoomView, wlbRoomView, commonCode(QStringLiteral("DA004"), true)}, run);
    WirePicker({sbtSearchGuestType, edtGuestType, wlbGuestType, commonCode(QStringLiteral("Z0006"), false)},
               run);
    // a member brings his guest type along
    auto member = std::make_shared<TMemberInfo>();
    WirePicker({sbtSearchMemberNo, edtMemberNo, wlbMemberName,
                [member](QString &code, QString &name) {
                    *member = TMemberInfo();
                    // The shared record is reset before each search, so the second callback never
                    // acts on an earlier member's data.
                    if (!SearchMemberInfo(code.trimmed(), *member))
                        return false;
                    code = member->MEMBER_NO;
                    name = member->MEMBER_NAME;
                    return true;
                },
                [this, member] {
                    // A found member with a different guest type overwrites the guest type and its
                    // name. No member, or the same type, leaves the guest type alone.
                    if (!member->MEMBER_NO.isEmpty() && member->GUEST_TYPE != edtGuestType->text()) {
                        edtGuestType->setText(member->GUEST_TYPE);
                        wlbGuestType->setText(member->GUEST_TYPE_NAME);
                    }
                }},
               run);
    // the popup's key handling leaves the focus changes to the form: the entries report
    // their exits here
    for (QWidget *w :
         std::initializer_list<QWidget *>{edtRoomType, edtRoomView, edtMemberNo, edtGuestType, medCheckInDate,
                                          nedNights, medCheckOutDate, nedRoomCnt})
        w->installEventFilter(this);
    // whatever the member, the guest type stays editable
    connect(edtMemberNo, &QLineEdit::textChanged, this, [this] {
        edtGuestType->setReadOnly(false);
        edtGuestType->setFocusPolicy(Qt::StrongFocus);
        sbtSearchGuestType->setEnabled(true);
    });
}

// Starts in change mode with an empty hint line; the search in event() sets the mode again once
// data is loaded.
void TfrmDAH100::FormCreate()
{
    TfrmDZP000::FormCreate();
    setMode(Mode::Change);
    lblInfo->clear();
}

// The base handler runs first and its result is returned unchanged; m_searched makes the automatic
// search a one-time step.
bool TfrmDAH100::event(QEvent *e)
{
    const bool result = TfrmDZP000::event(e);
    // searched on the first activation only: later ones follow the popup's own boxes and
    // must keep what the clerk typed
    if (e->type() == QEvent::WindowActivate && !m_searched) {
        m_searched = true;
        if (!edtRsvNo->text().trimmed().isEmpty())
            runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

// Loads the reservation whose number is in the criteria box. A blank number is refused with
// EAbort. A number with no row fills every label and entry with empty text and zero counts,
// because f and n fall back when the query is empty.
void TfrmDAH100::bbtSearchClick()
{
    m_taskDate = GetTaskDate();
    const QString rsvNo = edtRsvNo->text().trimmed();
    if (rsvNo.isEmpty()) {
        RefuseField(edtRsvNo, QStringLiteral("예약번호를 입력하여 주십시요."));
        throw EAbort();
    }
    // The shared query is closed before its SQL is replaced and closed again at the end, so it
    // holds no open result once the search is done.
    qryQuery.close();
    qryQuery.setSql(QStringLiteral(
        "SELECT  A.RSV_NO, A.ROOM_TYPE, FN_GET_CODE_NAME(:AROOM_TYPE, A.ROOM_TYPE) AS ROOM_TYPE_NAME,"
        "        A.ROOM_VIEW, FN_GET_CODE_NAME(:AROOM_VIEW, A.ROOM_VIEW) AS ROOM_VIEW_NAME,"
        "        A.EXCLUSIVE_CODE, FN_GET_CODE_NAME(:AEXCLUSIVE_CODE, A.EXCLUSIVE_CODE) AS EXCLUSIVE_CODE_NAME,"
        "        A.MEMBER_NO, B.MEMBER_NAME,"
        "        A.GUEST_TYPE, FN_GET_CODE_NAME(:AGUEST_TYPE, A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
        "        A.CHECKIN_DATE, A.NIGHTS, A.CHECKOUT_DATE, A.ROOM_CNT, A.CHECKIN_ROOM_CNT"
        " FROM    CA010MS A LEFT JOIN BB010MS B ON A.MEMBER_NO = B.MEMBER_NO"
        " WHERE   A.RSV_NO = :ARSV_NO"));
    // The four code heads feed FN_GET_CODE_NAME for the name columns. The same heads are used by
    // the pickers and by fieldExit, so the names shown agree with the ones looked up later.
    qryQuery.bind(u"AROOM_TYPE", QStringLiteral("DA009"))
        .bind(u"AROOM_VIEW", QStringLiteral("DA004"))
        .bind(u"AEXCLUSIVE_CODE", QStringLiteral("C0014"))
        .bind(u"AGUEST_TYPE", QStringLiteral("Z0006"))
        .bind(u"ARSV_NO", MakeNo99(rsvNo));
    qryQuery.open();
    // The base search handler runs after the query is open and before the fields are read.
    TfrmDZP000::bbtSearchClick();

    // Helpers that read a column of the single row as text or as an integer; with no row they give
    // an empty string or 0.
    auto f = [this](const char *name) {
        return qryQuery.isEmpty() ? QString() : qryQuery.fieldByName(QString::fromLatin1(name)).asString();
    };
    auto n = [this](const char *name) {
        return qryQuery.isEmpty() ? 0 : int(qryQuery.fieldByName(QString::fromLatin1(name)).asInteger());
    };
    // m_ori keeps the stored values. fieldExit compares the entries against them to decide what
    // counts as changed, and CheckInput uses the room counts.
    m_ori.roomType = f("ROOM_TYPE");
    m_ori.roomView = f("ROOM_VIEW");
    m_ori.memberNo = f("MEMBER_NO");
    m_ori.guestType = f("GUEST_TYPE");
    m_ori.checkinDate = f("CHECKIN_DATE");
    m_ori.checkoutDate = f("CHECKOUT_DATE");
    m_ori.nights = n("NIGHTS");
    m_ori.roomCnt = n("ROOM_CNT");
    m_ori.checkinRoomCnt = n("CHECKIN_ROOM_CNT");

    wlbOriRoomType->setText(m_ori.roomType);
    wlbOriRoomTypeName->setText(f("ROOM_TYPE_NAME"));
    wlbOriRoomView->setText(m_ori.roomView);
    wlbOriRoomViewName->setText(f("ROOM_VIEW_NAME"));
    wlbOriExclusiveCode->setText(f("EXCLUSIVE_CODE"));
    wlbOriExclusiveCodeName->setText(f("EXCLUSIVE_CODE_NAME"));
    wlbOriMemberNo->setText(m_ori.memberNo);
    wlbOriMemberName->setText(f("MEMBER_NAME"));
    wlbOriGuestType->setText(m_ori.guestType);
    wlbOriGuestTypeName->setText(f("GUEST_TYPE_NAME"));
    wlbOriCheckInDate->setText(dashed(m_ori.checkinDate));
    nlbOriNights->setValue(Decimal::fromInt(m_ori.nights));
    wlbOriCheckOutDate->setText(dashed(m_ori.checkoutDate));
    nlbOriRoomCnt->setValue(Decimal::fromInt(m_ori.roomCnt));
    nlbOriCheckInRoomCnt->setValue(Decimal::fromInt(m_ori.checkinRoomCnt));

    // The entries start equal to the stored values, so nothing is tracked as changed until the
    // clerk edits something.
    edtRoomType->setText(m_ori.roomType);
    wlbRoomType->setText(f("ROOM_TYPE_NAME"));
    edtRoomView->setText(m_ori.roomView);
    wlbRoomView->setText(f("ROOM_VIEW_NAME"));
    edtExclusiveCode->setText(f("EXCLUSIVE_CODE"));
    wlbExclusiveCode->setText(f("EXCLUSIVE_CODE_NAME"));
    edtMemberNo->setText(m_ori.memberNo);
    wlbMemberName->setText(f("MEMBER_NAME"));
    edtGuestType->setText(m_ori.guestType);
    wlbGuestType->setText(f("GUEST_TYPE_NAME"));
    medCheckInDate->setValue(m_ori.checkinDate);
    nedNights->setValue(m_ori.nights);
    medCheckOutDate->setValue(m_ori.checkoutDate);
    // The room count starts at zero, so the clerk must always enter a count; entering one above
    // zero alone counts as a change.
    nedRoomCnt->setValue(0);
    m_changed.clear();
    m_lastField = nullptr;

    // The stored-values panel is disabled so it only displays. The room view stays editable only
    // while RviewForecastingUse is set.
    panLeft->setEnabled(false);
    edtExclusiveCode->setEnabled(false);
    sbtSearchExclusiveCode->setEnabled(false);
    if (!RviewForecastingUse) {
        edtRoomView->setEnabled(false);
        sbtSearchRoomView->setEnabled(false);
    }
    setMode(Mode::Change);
    qryQuery.close();
    // Cancelling is offered only while no room of the reservation is checked in. sbtNewRsvClick
    // repeats the check for the F6 key, which bypasses the button.
    sbtCancelRsv->setEnabled(m_ori.checkinRoomCnt <= 0);
}

// Marks the chosen button with a larger bold red caption and greys the others. Shows the cancel
// panel only for Cancel, sets the hint line and moves the focus to the first entry that mode
// needs.
void TfrmDAH100::setMode(Mode mode)
{
    m_mode = mode;
    const std::pair<QToolButton *, Mode> buttons[] = {
        {sbtChangeRsv, Mode::Change}, {sbtNewRsv, Mode::Split}, {sbtCancelRsv, Mode::Cancel}};
    for (const auto &[button, m] : buttons) {
        const bool on = m == mode;
        button->setChecked(on);
        QFont f = button->font();
        f.setPointSize(on ? 12 : 9);
        f.setBold(on);
        button->setFont(f);
        button->setStyleSheet(on ? QStringLiteral("color: red;") : QStringLiteral("color: grey;"));
    }
    // The cancel panel is enabled as well as shown, so its entries take input only in cancel mode.
    const bool cancel = mode == Mode::Cancel;
    panCancelRsvInfo->setVisible(cancel);
    panCancelRsvInfo->setEnabled(cancel);
    if (cancel)
        panCancelRsvInfo->raise();
    switch (mode) {
    case Mode::Change:
        lblInfo->setText(QStringLiteral("* 변동사항에 대하여 기존 예약을 변경합니다."));
        edtRoomType->setFocus(Qt::OtherFocusReason);
        break;
    case Mode::Split:
        lblInfo->setText(
            QStringLiteral("* 입력된 객실수만큼 새로운 예약을 생성합니다. (기존 예약에서는 빠짐)"));
        edtRoomType->setFocus(Qt::OtherFocusReason);
        break;
    case Mode::Cancel:
        lblInfo->setText(QStringLiteral("* 변동사항에 관계없이 전체를 취소합니다."));
        edtAcceptName->setFocus(Qt::OtherFocusReason);
        break;
    }
}

// True when jk010ms holds at least one row with status R or U whose ACCEPT_MEMBER_NO equals this
// reservation number; LIMIT 1 stops at the first such row.
bool TfrmDAH100::hasGondolaBooking() const
{
    return !LookupText(QStringLiteral("select rsv_no"
                                      "  from jk010ms"
                                      " WHERE ACCEPT_MEMBER_NO = :ARSV_NO  and status_code in ('R','U')"
                                      " LIMIT 1"),
                       {{u"ARSV_NO", MakeNo99(edtRsvNo->text().trimmed())}})
                .isEmpty();
}

// Switches mode. Change and Split are never refused; Cancel is refused when a gondola booking
// exists or when rooms are already checked in.
void TfrmDAH100::sbtNewRsvClick(Mode mode)
{
    if (mode == Mode::Cancel) {
        // a refused switch keeps the mode that was selected
        auto keep = [this] { setMode(m_mode); };
        // By the time this runs the clicked button is already checked; keep() re-applies the old
        // mode to the buttons before the abort.
        if (hasGondolaBooking()) {
            ShowInfoDialog(
                QStringLiteral("현재 곤도라 예약번호가 있습니다. 곤도라예약도 취소 하시겠습니까? "));
            keep();
            throw EAbort();
        }
        if (m_ori.checkinRoomCnt > 0) {
            ShowErrorDialog(QStringLiteral("입실한 객실이 있는 예약사항은 예약취소를 할 수 없습니다."));
            keep();
            throw EAbort();
        }
    }
    setMode(mode);
}

// A box that takes the focus away is no exit from the field.
bool TfrmDAH100::eventFilter(QObject *watched, QEvent *e)
{
    // Only a focus loss caused by another window becoming active skips TfrmDZP000::eventFilter.
    // Every other event, including focus moving between entries, goes through the base filter.
    if (e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(e)->reason() == Qt::ActiveWindowFocusReason)
        return QDialog::eventFilter(watched, e);
    return TfrmDZP000::eventFilter(watched, e);
}

// Remembers the last entry entered in the entry panel, so bbtOKClick can run its exit work even
// when OK is pressed without leaving that entry.
void TfrmDAH100::edtEnter(QWidget *sender)
{
    TfrmDZP000::edtEnter(sender);
    if (panRight->isAncestorOf(sender))
        m_lastField = sender;
}

// The base exit handling runs before this form's own.
void TfrmDAH100::edtExit(QWidget *sender)
{
    TfrmDZP000::edtExit(sender);
    fieldExit(sender);
}

// Adds the entry to m_changed when it differs from the stored value, and removes it when it has
// been edited back to that value. The set therefore holds exactly the entries that differ right
// now.
void TfrmDAH100::track(QWidget *field, bool differs)
{
    if (differs)
        m_changed.insert(field);
    else
        m_changed.remove(field);
}

// Does nothing without a sender or while the base form is in search mode. Otherwise it handles
// only the exited entry: it refreshes that entry's name label, derives the linked date or night
// count, and updates the change set.
void TfrmDAH100::fieldExit(QWidget *sender)
{
    if (!sender || isSearchMode())
        return;
    if (sender == edtRoomType) {
        wlbRoomType->setText(
            GetCodeName(QStringLiteral("DA009"), edtRoomType->text().trimmed(), true, m_upjang));
        track(edtRoomType, edtRoomType->text().trimmed() != m_ori.roomType);
    } else if (sender == edtRoomView) {
        wlbRoomView->setText(
            GetCodeName(QStringLiteral("DA004"), edtRoomView->text().trimmed(), true, m_upjang));
        track(edtRoomView, edtRoomView->text().trimmed() != m_ori.roomView);
    } else if (sender == edtMemberNo) {
        // The typed member number is normalized before the lookup. When the lookup fails, the
        // typed text and the name label are left as they were, and only the change tracking runs.
        const QString typed = NormalizeNo10(edtMemberNo->text().trimmed());
        TMemberInfo info;
        if (GetMemberInfo(typed, info)) {
            edtMemberNo->setText(info.MEMBER_NO);
            wlbMemberName->setText(info.MEMBER_NAME);
            // A member's guest type replaces the entered one only when it differs, and the guest
            // type is then tracked against its stored value as well.
            if (!info.MEMBER_NO.isEmpty() && info.GUEST_TYPE != edtGuestType->text()) {
                edtGuestType->setText(info.GUEST_TYPE);
                wlbGuestType->setText(info.GUEST_TYPE_NAME);
                track(edtGuestType, edtGuestType->text() != m_ori.guestType);
            }
        }
        track(edtMemberNo, edtMemberNo->text().trimmed() != m_ori.memberNo);
    } else if (sender == edtGuestType) {
        wlbGuestType->setText(GetCodeName(QStringLiteral("Z0006"), edtGuestType->text().trimmed()));
        track(edtGuestType, edtGuestType->text().trimmed() != m_ori.guestType);
        // When the member number starts with "00", only guest type 398 is accepted. Any other type
        // shows a notice and puts the focus back on the guest type.
        if (edtMemberNo->text().startsWith(QLatin1String("00")) &&
            edtGuestType->text() != QLatin1String("398")) {
            ShowInfoDialog(QStringLiteral("변경 가능한 고객유형이 아닙니다."));
            edtGuestType->setFocus(Qt::OtherFocusReason);
        }
    } else if (sender == medCheckInDate || sender == nedNights) {
        // Leaving the check-in date or the nights recomputes the check-out date. All three are
        // re-tracked, since any of them may now differ from the stored values.
        medCheckOutDate->setValue(AddDaysFloat(medCheckInDate->value(), nedNights->value()));
        track(medCheckInDate, medCheckInDate->value() != m_ori.checkinDate);
        track(nedNights, nedNights->value() != Decimal::fromInt(m_ori.nights));
        track(medCheckOutDate, medCheckOutDate->value() != m_ori.checkoutDate);
    } else if (sender == medCheckOutDate) {
        // A blank check-out date leaves the nights as they were; otherwise the nights become the
        // day count between check-in and check-out.
        if (!medCheckOutDate->isBlank())
            nedNights->setValue(DaysBetween(medCheckInDate->value(), medCheckOutDate->value()));
        track(medCheckOutDate, medCheckOutDate->value() != m_ori.checkoutDate);
        track(nedNights, nedNights->value() != Decimal::fromInt(m_ori.nights));
    } else if (sender == nedRoomCnt) {
        // The room count is a change whenever it is above zero, since the search always starts it
        // at zero.
        track(nedRoomCnt, nedRoomCnt->value() > Decimal::fromInt(0));
    }
}

// Counts the distinct rooms assigned to the reservation (BLOCK_STAT 'A' in DA100MS). If the lookup
// text is empty or not numeric, toInt gives 0.
int TfrmDAH100::assignedRooms() const
{
    return LookupText(QStringLiteral("SELECT  COUNT(DISTINCT ROOM_NO) AS ASSIGN_CNT"
                                     " FROM    DA100MS"
                                     " WHERE   RSV_NO = :ARSV_NO"
                                     " AND     BLOCK_STAT = 'A'"),
                      {{u"ARSV_NO", MakeNo99(edtRsvNo->text().trimmed())}})
        .toInt();
}

// Checks the entries for Change and Split in the order shown on screen and stops at the first
// refusal. RefuseField reports the problem on the given entry and its result is returned.
bool TfrmDAH100::CheckInput()
{
    // Nothing edited means nothing to store. Editing a value back to its stored value empties the
    // set again.
    if (m_changed.isEmpty())
        return RefuseField(edtRoomType, QStringLiteral("변경된 데이타가 존재하지 않습니다."));
    if (edtRoomType->text().trimmed().isEmpty())
        return RefuseField(edtRoomType, QStringLiteral("객실유형을(를) 입력하여 주십시요."));
    if (wlbRoomType->text().isEmpty())
        return RefuseField(edtRoomType, QStringLiteral("객실유형이(가) 잘못 입력되었습니다."));
    if (edtRoomView->text().trimmed().isEmpty())
        return RefuseField(edtRoomView, QStringLiteral("객실전망을(를) 입력하여 주십시요."));
    if (wlbRoomView->text().isEmpty())
        return RefuseField(edtRoomView, QStringLiteral("객실전망이(가) 잘못 입력되었습니다."));
    // The dates are eight-character values compared as strings, after IsValidDate8 has passed. A
    // check-in before the business date, or a check-out before the check-in, restores the stored
    // check-out date before refusing.
    const QString in = medCheckInDate->value();
    if (in.isEmpty())
        return RefuseField(medCheckInDate, QStringLiteral("입실일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(in))
        return RefuseField(medCheckInDate, QStringLiteral("입실일자이(가) 잘못 입력되었습니다."));
    if (in < m_taskDate) {
        medCheckOutDate->setValue(m_ori.checkoutDate);
        return RefuseField(nullptr, QStringLiteral("입실일자가 이전 영업일자로 입력되었습니다."));
    }
    const QString out = medCheckOutDate->value();
    if (out.isEmpty())
        return RefuseField(medCheckOutDate, QStringLiteral("퇴실일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(out))
        return RefuseField(medCheckOutDate, QStringLiteral("퇴실일자이(가) 잘못 입력되었습니다."));
    if (out < in) {
        medCheckOutDate->setValue(m_ori.checkoutDate);
        return RefuseField(nullptr, QStringLiteral("퇴실일자가 입실일자보다 이전의 일자로 입력되었습니다."));
    }
    // A count of zero, left from the search, is refused with a request to enter the number of
    // rooms.
    const int rooms = int(nedRoomCnt->value().toInt64());
    if (rooms < 0)
        return RefuseField(nedRoomCnt, QStringLiteral("객실수이(가) 잘못 입력되었습니다."));
    if (rooms == 0)
        return RefuseField(nedRoomCnt, QStringLiteral("객실수를 입력하여 주십시요."));
    const int checkedIn = m_ori.checkinRoomCnt;
    // In change mode the new count may not fall below the rooms already checked in: with 2 checked
    // in, a count of 1 is refused.
    if (m_mode == Mode::Change) {
        if (rooms < checkedIn)
            return RefuseField(nedRoomCnt,
                               QStringLiteral("이미 ") + plainNumber(checkedIn) +
                                   QStringLiteral("개의 객실의 입실되어 있습니다.") + QStringLiteral("\r\r") +
                                   QStringLiteral("변경가능한 객실수는 '") + plainNumber(checkedIn) +
                                   QStringLiteral("'부터 ") + plainNumber(999) + QStringLiteral("'입니다."));
    } else {
        // A split must leave at least one room and every checked-in room in the old reservation.
        // With 5 reserved and 2 checked in, the upper bound is min(3, 4) = 3, and a count of 4 is
        // refused by the first test. With none checked in it is min(5, 4) = 4, and a count of 5 is
        // refused by the second test.
        const int upper = std::min(m_ori.roomCnt - checkedIn, m_ori.roomCnt - 1);
        const QString range =
            QStringLiteral("변경가능한 객실수는 '1' 부터 ") + plainNumber(upper) + QStringLiteral("'입니다.");
        if (rooms > m_ori.roomCnt - checkedIn)
            return RefuseField(nedRoomCnt, QStringLiteral("이미 ") + plainNumber(checkedIn) +
                                               QStringLiteral("개의 객실의 입실되어 있습니다.") +
                                               QStringLiteral("\r\r") + range);
        if (rooms >= m_ori.roomCnt)
            return RefuseField(nedRoomCnt, range);
    }
    // In both modes the count may not drop below the rooms already assigned: with 3 assigned, a
    // count of 2 is refused.
    const int assigned = assignedRooms();
    if (rooms < assigned)
        return RefuseField(nedRoomCnt,
                           QStringLiteral("해당 예약번호에는 '") + plainNumber(assigned) +
                               QStringLiteral("'개의 객실이 Assign되어 있습니다.") + QStringLiteral("\r\r") +
                               QStringLiteral("변경할 객실수는 Assgin된 객실수보다 같거나 커야합니다."));
    return true;
}

// Cancel mode needs the canceller's name, the phone number and the remarks, each non-blank after
// trimming.
bool TfrmDAH100::CheckCancelInfo()
{
    if (edtAcceptName->text().trimmed().isEmpty())
        return RefuseField(edtAcceptName, QStringLiteral("취소자명을(를) 입력하여 주십시요."));
    if (edtAcceptTelNo->text().trimmed().isEmpty())
        return RefuseField(edtAcceptTelNo, QStringLiteral("연락처을(를) 입력하여 주십시요."));
    if (mmoRemarks->toPlainText().trimmed().isEmpty())
        return RefuseField(mmoRemarks, QStringLiteral("참고사항을(를) 입력하여 주십시요."));
    return true;
}

// Validates for the current mode, asks for confirmation, passes the night-audit lock and the
// operator password, and only then stores. Any refusal or decline throws EAbort, so nothing is
// saved.
void TfrmDAH100::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    ModalResult = NoModalResult; // closes only after a commit
    // Runs the exit work for the entry that still had the focus, so its name, derived dates and
    // change tracking are current before CheckInput reads them.
    fieldExit(m_lastField);
    const int rooms = int(nedRoomCnt->value().toInt64());
    if (m_mode != Mode::Cancel) {
        if (!CheckInput())
            throw EAbort();
        const QString question = m_mode == Mode::Change
                                     ? QStringLiteral("해당 예약의 객실수를 '") + plainNumber(rooms) +
                                           QStringLiteral("'개로 변경합니다.") + QStringLiteral("\r\r") +
                                           QStringLiteral("계속하시겠습니까?")
                                     : QStringLiteral("기존 예약사항의 객실수를 '") +
                                           plainNumber(m_ori.roomCnt - rooms) +
                                           QStringLiteral("'개로 변경됩니다.") + QStringLiteral("\r") +
                                           QStringLiteral("신규 예약으로 '") + plainNumber(rooms) +
                                           QStringLiteral("'개의 객실이 예약됩니다") +
                                           QStringLiteral("\r\r") + QStringLiteral("계속하시겠습니까?");
        if (!AskDialog(question))
            throw EAbort();
    } else {
        if (!CheckCancelInfo())
            throw EAbort();
    }
    // The lock check and the password come after validation and confirmation, so the clerk is
    // asked for the password only for an action ready to store.
    CheckNightAuditLock(m_upjang, m_taskDate);
    if (!ConfirmOperatorPassword(programId(), true))
        throw EAbort();

    const QString fullRsvNo = MakeNo99(edtRsvNo->text().trimmed());
    // PR_CAI010_22 receives the mode as AEDITSTATUS: 1 for change, 2 for split, 3 for cancel.
    const QString editStatus = m_mode == Mode::Change  ? QStringLiteral("1")
                               : m_mode == Mode::Split ? QStringLiteral("2")
                                                       : QStringLiteral("3");
    QString newRsvNo;
    // Every procedure call below runs inside this one SavePopupChanges call. A throw from any of
    // them leaves it before the success messages and before the popup is accepted.
    SavePopupChanges(this, [&] {
        StoredProc &proc = frmZZD000->prcProc;
        proc.setProcName(QStringLiteral("PR_CAI010_22"));
        proc.clearParams();
        const QList<std::pair<QString, QString>> values{
            {QStringLiteral("AUPJANG_CODE"), m_upjang},
            {QStringLiteral("ARSV_NO"), fullRsvNo},
            {QStringLiteral("AMANAGE_NO"), QString()},
            {QStringLiteral("AMEMBER_NO"), edtMemberNo->text().trimmed()},
            {QStringLiteral("AROOM_TYPE"), edtRoomType->text().trimmed()},
            {QStringLiteral("AROOM_VIEW"), edtRoomView->text().trimmed()},
            {QStringLiteral("AGUEST_TYPE"), edtGuestType->text().trimmed()},
            {QStringLiteral("ACHECKIN_DATE"), medCheckInDate->value()},
            {QStringLiteral("ACHECKOUT_DATE"), medCheckOutDate->value()},
            {QStringLiteral("AROOM_CNT"), plainNumber(rooms)},
            {QStringLiteral("AEDITSTATUS"), editStatus}};
        for (const auto &[name, value] : values)
            proc.bind(name, value);
        proc.execChecked(OperatorAuthor());
        // AMSGCODE "0000" is the only result taken as success.
        if (proc.paramByName(u"AMSGCODE").asString() != u"0000") {
            const QString msg = proc.paramByName(u"AMSG").asString();
            // a refusal is never taken for success, with its reason or without one
            throw EProcRefusal(msg.isEmpty() ? QStringLiteral("예약사항이 변경되지 않았습니다.") : msg);
        }
        // ANEW_RSV_NO is read for every mode but shown only after a split.
        newRsvNo = proc.paramByName(u"ANEW_RSV_NO").asString();
        // A change is followed by PR_DA100MS_13 and a cancel by PR_DAH100_01 with the canceller's
        // details; a split needs no follow-up.
        if (m_mode == Mode::Change)
            ExecPopupProc(QStringLiteral("PR_DA100MS_13"), {{QStringLiteral("ARSV_NO"), fullRsvNo}});
        else if (m_mode == Mode::Cancel)
            ExecPopupProc(QStringLiteral("PR_DAH100_01"),
                          {{QStringLiteral("ARSV_NO"), fullRsvNo},
                           {QStringLiteral("ACANCEL_NAME"), edtAcceptName->text().trimmed()},
                           {QStringLiteral("ACANCEL_TEL_NO"), edtAcceptTelNo->text().trimmed()},
                           {QStringLiteral("ACANCEL_REMARKS"), mmoRemarks->toPlainText()}});
    });

    // told once the action is stored, never before
    m_changed.clear();
    m_newRsvNo = newRsvNo;
    switch (m_mode) {
    case Mode::Change:
        ShowInfoDialog(QStringLiteral("예약사항이 변경되었습니다."));
        break;
    case Mode::Split:
        // The new number shows characters 2 to 9 read as a number, so leading zeros drop: a
        // ten-character number ending in 00001234 is shown as 1234.
        ShowInfoDialog(QStringLiteral("기존 예약번호 ") + edtRsvNo->text() +
                       QStringLiteral("의 예약사항이 변경되었습니다.") + QStringLiteral("\r\r") +
                       QStringLiteral("새로운 예약사항이 생성되었습니다.") + QStringLiteral("\r\r\r\r") +
                       QStringLiteral("신규예약번호 : ") + QString::number(newRsvNo.mid(2, 8).toLongLong()));
        break;
    case Mode::Cancel:
        ShowInfoDialog(QStringLiteral("예약이 취소되었습니다."));
        break;
    }
    // Set last, after the save and the message, so the popup is accepted only after a successful
    // save.
    ModalResult = QDialog::Accepted;
}

// Closing with edits pending asks whether to drop them. Declining throws EAbort after the base
// close handler has already run.
void TfrmDAH100::bbtCloseClick()
{
    TfrmDZP000::bbtCloseClick();
    if (!m_changed.isEmpty() &&
        !AskDialog(QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?")))
        throw EAbort();
}

// The popup lives on the stack for the modal run. The result is true only when bbtOKClick reached
// its final accept after a stored change, split or cancel.
bool OpenChangeCancelRsv(const QString &upjangCode, const QString &rsvNo)
{
    TfrmDAH100 popup(nullptr, upjangCode, rsvNo);
    return RunModal(popup) == QDialog::Accepted;
}
