/*
 * Sends a text message to a guest's mobile phone. Each kind button fills the text from a template
 * that also holds site values read from common code DX090, and it sets the call-back number. A
 * byte counter follows every change of the text. On send, the destination, the characters and the
 * length are checked in that order. Only then does PR_DXI090_01 run inside a password-checked
 * save. The base's search, save and cancel are hidden, so the send button is the only path that
 * stores anything.
 */
#include "DXI090.h"

#include "app/base/FieldKeys.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/TextCodec.h"
#include "platform/WControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The site data of the templates (common codes DX090, ITEM1).
QString siteValue(const char *detail)
{
    // Each call is one server query. templateOf makes five of them for every kind chosen.
    return LookupText(QStringLiteral("SELECT ITEM1 FROM ZX010MS WHERE HEAD = 'DX090' AND DETAIL = :ADETAIL"),
                      {{u"ADETAIL", QLatin1String(detail)}});
}

// A kind's index in kKinds is its button id, its templateOf case and, plus one, its message type.
struct Kind
{
    const char *caption;
    bool office; // the room-management office calls back, otherwise the welcome centre
};
// The seven entries must follow the order of templateOf's cases. The count must also match rbtn[7]
// and the constructor's loop bound. The first four kinds use the welcome-centre number and the
// last three the office number.
const Kind kKinds[7] = {{"분실료 입금안내", false}, {"우편발송 안내", false}, {"주소안내", false},
                        {"키반납안내", false},      {"습득물안내", true},     {"손망실안내", true},
                        {"청소비안내", true}};

// Kind 6, and any index outside 0–5, gets the last (default) template.
QStringList templateOf(int kind)
{
    // DX090 detail codes used here: 01 welcome-centre phone, 02 office phone, 04 bank account, 05
    // address, 06 mail address.
    const QString welcome = siteValue("01"), office = siteValue("02"), bank = siteValue("04"),
                  address = siteValue("05"), mail = siteValue("06");
    const QString ask = QStringLiteral("문의전화 : ");
    switch (kind) {
    case 0:
        // The zero counts and amounts, and the blank room and item fields, are text for the clerk
        // to overwrite. No code fills them in.
        return {QStringLiteral("[타보하람산리조트 웰컴센터입니다. ]"),
                QStringLiteral("객실키 0개/ 회원카드 0개"),
                QStringLiteral("분실료 0만원 입금 계좌입니다."),
                bank,
                QStringLiteral("입금 후 웰컴센터로 연락주시기 바랍니다."),
                ask + welcome};
    case 1:
        // The address line is put between angle brackets.
        return {
            QStringLiteral("[타보하람산리조트 웰컴센터입니다.]"), QStringLiteral("객실키 0개/ 회원카드 0개"),
            QStringLiteral("아래 주소로 발송하여 주시기 바랍니다."), u'<' + address + u'>', ask + welcome};
    case 2:
        return {QStringLiteral("[타보하람산리조트 웰컴센터입니다.]"), address, ask + welcome,
                QStringLiteral("이메일주소 : ") + mail};
    case 3:
        return {QStringLiteral("[타보하람산리조트 웰컴센터입니다.]"),
                QStringLiteral("키 반납이 확인되지 않아 연락드립니다."),
                QStringLiteral("금일 체크아웃시간은 11시이며,"),
                QStringLiteral("객실키는 웰컴센터로 반납하여 주시기 바랍니다."),
                QStringLiteral("(분실 시 1만원 요금 부과)"),
                ask + welcome};
    case 4:
        return {QStringLiteral("[타보하람산리조트 객실관리과 입니다.]"),
                QStringLiteral("객실명 :  동  호"),
                QStringLiteral("습득물 :        "),
                QStringLiteral("퇴실 점검결과 습득물이 접수 되었습니다."),
                QStringLiteral("일행분들 확인후 연락주시면 택배(착불)발송해 드리겠습니다. "),
                ask + office};
    case 5:
        return {QStringLiteral("[타보하람산리조트 객실관리과 입니다.]"),
                QStringLiteral("객 실 명 :  동  호"),
                QStringLiteral("파손품목 :        "),
                QStringLiteral("결제금액 :      원"),
                QStringLiteral("퇴실 점검결과 손망실이 접수 되었습니다."),
                QStringLiteral("확인후 연락주시기 바랍니다."),
                ask + office};
    default:
        return {QStringLiteral("[타보하람산리조트 객실관리과 입니다.]"),
                QStringLiteral("객 실 명 :  동  호"),
                QStringLiteral("사    유 :        "),
                QStringLiteral("청소비용 :      원"),
                QStringLiteral("퇴실 점검결과 청소비용이 발생 되었습니다. "),
                QStringLiteral("확인후 연락주시기 바랍니다."),
                ask + office};
    }
}

} // namespace

TfrmDXI090::TfrmDXI090(QWidget *parent) : TfrmZZI010(parent)
{
    setObjectName(QStringLiteral("frmDXI090"));
    setWindowTitle(QStringLiteral("메시지창"));
    panSearch->hide();
    bbtSave->hide();
    bbtCancel->hide();
    popHotkeySearch->setEnabled(false);
    popHotkeySave->setEnabled(false);
    popHotkeyCancel->setEnabled(false);
    bbtClose->setText(QStringLiteral("종  료"));

    auto *outer = new QHBoxLayout(panMain);
    rgpKind = new QGroupBox(QStringLiteral("Message 종류"), panMain);
    rgpKind->setObjectName(QStringLiteral("rgpKind"));
    auto *kinds = new QVBoxLayout(rgpKind);
    // Each button's id in the group is its kKinds index, so idClicked hands chooseKind the kind
    // directly.
    m_kinds = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        rbtn[i] = new QRadioButton(QString::fromUtf8(kKinds[i].caption), rgpKind);
        rbtn[i]->setObjectName(QStringLiteral("rbtn_0%1").arg(i + 1));
        kinds->addWidget(rbtn[i]);
        m_kinds->addButton(rbtn[i], i);
    }
    kinds->addStretch(1);
    // The first button starts checked, matching the chooseKind(0) call that FormCreate makes.
    rbtn[0]->setChecked(true);
    outer->addWidget(rgpKind);

    auto *phone = new QWidget(panMain);
    auto *grid = new QGridLayout(phone);
    ed_cbNo = new TwEdit(phone);
    ed_cbNo->setObjectName(QStringLiteral("ed_cbNo"));
    ed_cbNo->setMaxLength(20);
    // The call-back number may contain hyphens. The destination is digits only, up to eleven,
    // which is the longest number IsMobileNumber accepts: 01X followed by eight digits.
    ed_cbNo->setTag(FieldTag::DigitsDash);
    ed_cbNo1 = new TwEdit(phone);
    ed_cbNo1->setObjectName(QStringLiteral("ed_cbNo1"));
    ed_cbNo1->setMaxLength(11);
    ed_cbNo1->setTag(FieldTag::Digits);
    mm_msg = new QPlainTextEdit(phone);
    mm_msg->setObjectName(QStringLiteral("mm_msg"));
    mm_msg->setMinimumSize(300, 320);
    Label2 = new QLabel(QStringLiteral("Byte"), phone);
    Label2->setObjectName(QStringLiteral("Label2"));
    Button1 = FormKit::createButton(phone, QStringLiteral("Button1"), QStringLiteral("메시지지움"));
    bbt1 = FormKit::createButton(phone, QStringLiteral("bbt1"), QStringLiteral("전  송"));
    grid->addWidget(new QLabel(QStringLiteral("보내는 번호:"), phone), 0, 0);
    grid->addWidget(ed_cbNo, 0, 1);
    grid->addWidget(mm_msg, 1, 0, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(Button1, 2, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("받는 번호:"), phone), 3, 0);
    grid->addWidget(ed_cbNo1, 3, 1);
    grid->addWidget(bbt1, 4, 1, Qt::AlignRight);
    outer->addWidget(phone);
    outer->addStretch(1);

    // Choosing a kind runs inside RunAction. It replaces the whole text, so any edits the clerk
    // made are lost.
    connect(m_kinds, &QButtonGroup::idClicked, this,
            [this](int id) { RunAction([this, id] { chooseKind(id); }); });
    // Every change recounts the bytes, including the replacements made by chooseKind and
    // Button1Click.
    connect(mm_msg, &QPlainTextEdit::textChanged, this, [this] { countBytes(); });
    FormKit::bind(Button1, &QPushButton::clicked, this, &TfrmDXI090::Button1Click);
    FormKit::bind(bbt1, &QPushButton::clicked, this, &TfrmDXI090::bbt1Click);
}

void TfrmDXI090::FormCreate()
{
    TfrmZZI010::FormCreate();
    EnterEditMode();
    chooseKind(0);
    // the clerk starts with the number the message goes to
    ed_cbNo1->setFocus(Qt::OtherFocusReason);
}

// The first activation puts the family hotel's number as call-back and starts with an
// empty text; later ones (coming back to the tab) keep what the clerk wrote.
void TfrmDXI090::showEvent(QShowEvent *e)
{
    TfrmZZI010::showEvent(e);
    if (m_activated)
        return;
    m_activated = true;
    // m_activated is set before the action runs, so a failed lookup is not retried on the next
    // show.
    RunAction([this] {
        mm_msg->clear();
        ed_cbNo->setText(siteValue("03"));
    });
}

int TfrmDXI090::MessageBytes(const QString &text)
{
    int bytes = 0;
    for (const QChar c : text)
        bytes += c == u'\n' ? 2 : c.unicode() < 0x80 ? 1 : 2;
    return bytes;
}

qsizetype TfrmDXI090::UnsendableAt(const QString &text)
{
    // The text is first round-tripped through CP949 as a whole. It is scanned character by
    // character only when the round trip changes it.
    if (FromCp949(ToCp949(text)) == text)
        return -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by another unit is tested together with it, so an emoji is
        // encoded as one character. A high surrogate at the very end is tested alone.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        // A real '?' encodes to itself and is skipped. Any other character that encodes to a
        // single '?' is one CP949 cannot hold.
        if (ch != QLatin1String("?") && ToCp949(ch) == "?")
            return i;
        // Together with the loop's ++i, this steps past the low half of a pair.
        i += n - 1;
    }
    return -1;
}

bool TfrmDXI090::IsMobileNumber(const QString &text)
{
    // The number must start with 010, 011, 016, 017, 018 or 019, followed by seven or eight
    // digits, for 10 or 11 digits in all. For example, "010-1234-5678" becomes "01012345678",
    // which matches.
    static const QRegularExpression mobile(QStringLiteral("^01[016789][0-9]{7,8}$"));
    const QString t = text.trimmed();
    // Any character other than a digit or a hyphen fails before the pattern is tried, and that
    // includes an inner space.
    return !t.isEmpty() && !t.contains(QRegularExpression(QStringLiteral("[^0-9-]"))) &&
           mobile.match(QString(t).remove(u'-')).hasMatch();
}

void TfrmDXI090::chooseKind(int kind)
{
    m_type = QStringLiteral("0%1").arg(kind + 1);
    mm_msg->setPlainText(templateOf(kind).join(u'\n'));
    // The call-back number is replaced on every kind choice, overriding the number set on first
    // show.
    ed_cbNo->setText(siteValue(kKinds[kind].office ? "02" : "01"));
}

void TfrmDXI090::countBytes()
{
    Label2->setText(QString::number(MessageBytes(mm_msg->toPlainText())));
}

void TfrmDXI090::Button1Click()
{
    mm_msg->clear();
    // Clearing the text fires textChanged, so countBytes first shows "0". The label is then set
    // back to "Byte".
    Label2->setText(QStringLiteral("Byte"));
}

void TfrmDXI090::bbt1Click()
{
    const QString dest = ed_cbNo1->text().trimmed();
    // Ten characters are the least accepted. "0101234567" passes both tests, while a
    // nine-character entry is refused before the pattern is checked.
    if (dest.size() <= 9 || !IsMobileNumber(dest)) {
        ShowInfo(QStringLiteral("받는분 전화번호를 확인해주세요"));
        ed_cbNo1->setFocus(Qt::OtherFocusReason);
        // EAbort ends the click after the notice, before any later check or the send.
        throw EAbort();
    }
    // the messaging system takes the Korean code page: a character it lacks (an emoji
    // pasted from a phone) is named and the cursor put on it
    const QString body = mm_msg->toPlainText();
    const qsizetype bad = UnsendableAt(body);
    if (bad >= 0) {
        // The same rule as UnsendableAt gives the offending character's width: two units for a
        // pair, otherwise one.
        const QString ch = body.mid(bad, body.at(bad).isHighSurrogate() ? 2 : 1);
        ShowInfo(
            QStringLiteral("보낼 수 없는 문자(%1)가 있습니다. 해당 문자를 지우고 다시 전송하여 주십시요.")
                .arg(ch));
        QTextCursor cursor = mm_msg->textCursor();
        // The bad character is selected, so the clerk's next keystroke replaces it.
        cursor.setPosition(int(bad));
        cursor.setPosition(int(bad + ch.size()), QTextCursor::KeepAnchor);
        mm_msg->setTextCursor(cursor);
        mm_msg->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    // Each line break already counts 2 here, matching the CR LF it becomes below. The limit is
    // inclusive, so exactly 2000 bytes may be sent.
    if (MessageBytes(mm_msg->toPlainText()) > 2000) {
        ShowInfo(QStringLiteral("메시지는 2000 Byte까지 보낼 수 있습니다."));
        mm_msg->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    SaveOptions save;
    save.owner = this;
    save.passwordProgram = QStringLiteral("DXI090");
    save.report = SaveOptions::Report::GridEditor; // the error shown once
    // The conversion comes after every check, so the text sent has the byte count that was
    // checked.
    const QString text = mm_msg->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // sent is true only when the save completes. The success notice depends on it.
    const bool sent = RunSave(save, [&](const WriteAuthor &author) {
        StoredProc proc(&frmZZD000->dbsDB);
        proc.setProcName(QStringLiteral("PR_DXI090_01"));
        // The place bound is the session's CurUpjangCode.
        proc.bind(u"AUPJANG_CODE", CurUpjangCode);
        proc.bind(u"ADEST_PHONE", dest);
        proc.bind(u"ACALL_BACK", ed_cbNo->text().trimmed());
        proc.bind(u"AMSG_TXT", text);
        proc.bind(u"AMSG_TYPE", m_type);
        proc.execChecked(author);
    });
    if (sent)
        ShowInfo(QStringLiteral("문자 전송이 완료되었습니다"));
}
