/*
 * Keeps found and lost articles: a table-driven page (query, fields, criteria, save procedure)
 * handed to the base input form, plus rules that open either the intake fields or the hand-over
 * fields. The page builder fills the form's widget pointers through `Into` and the zip picker
 * button through a `Beside` callback, so the constructor can group those widgets and wire them
 * only after `Declare`. `applyEditRules` enables the groups from the current row's insert status
 * and LF_STAT. It runs after row changes, search, add, delete, cancel and save. The zip code fills
 * the first address line through `GetZipAddress` or the picker. Before saving, the change log
 * keeps only the last change of each saved article.
 */
#include "DGI040.h"

#include "GoodsKit.h"
#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QToolButton>

namespace {

// The articles of a kind registered at the place in the period; the receiver's telephone
// and address as the operator may read them.
InputPage lostAndFoundPage(TfrmDGI040 &f, QAbstractButton *&zipPicker)
{
    // Shorthand that turns a common code header such as "DG004" into a code source for fields and
    // criteria.
    const auto code = [](const char *head) { return CommonCodeSource(QString::fromLatin1(head)); };
    // TEMP_SEQ_NO is the visible intake number, padded to four digits (a SEQ_NO of 7 shows as
    // "0007"). The real SEQ_NO stays hidden for the save and for `lastSnapshotsOnly`.
    return {
        .name = QStringLiteral("frmDGI040"),
        .caption = QStringLiteral("습득물/분실물관리"),
        .sql = QStringLiteral(
            "SELECT A.TASK_DATE, FN_DAY_OF_WEEK_TEXT(A.TASK_DATE) AS TASK_YOIL, LPAD(CAST(A.SEQ_NO AS TEXT), 4, '0') AS TEMP_SEQ_NO,"
            "       A.SEQ_NO, A.LF_AREA, A.LF_NAME, A.LF_ITEM, FN_GET_CODE_NAME('DG004', A.LF_ITEM) AS LF_ITEM_NAME,"
            "       A.LF_ITEM_DETAIL_NAME, A.LF_SAVE_AREA, FN_GET_CODE_NAME('DG013', A.LF_SAVE_AREA) AS LF_SAVE_AREA_NAME,"
            "       A.LF_STAT, FN_GET_CODE_NAME('DG005', A.LF_STAT) AS LF_STAT_NAME, A.REMARKS,"
            "       A.RECEIVE_DATE, FN_DAY_OF_WEEK_TEXT(A.RECEIVE_DATE) AS RECEIVE_YOIL,"
            "       A.DELIVERY_EMP_NO, FN_GET_EMP_NAME(A.DELIVERY_EMP_NO) AS DELIVERY_EMP_NAME, A.RECEIVE_NAME,"
            "       FN_DG040MS_PERSONAL(A.RECEIVE_TEL, 'TEL') AS RECEIVE_TEL, A.ZIP_CODE,"
            "       FN_DG040MS_PERSONAL(A.ADDRESS1, 'ADDRESS') AS ADDRESS1,"
            "       FN_DG040MS_PERSONAL(A.ADDRESS2, 'ADDRESS') AS ADDRESS2,"
            "       A.DELIVERY_COMPANY, FN_GET_CODE_NAME('DG006', A.DELIVERY_COMPANY) AS DELIVERY_COMPANY_NAME,"
            "       A.DELIVERY_BILL_NO, A.LF_GUBUN"
            "  FROM DG040MS A"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            " ORDER BY A.TASK_DATE, A.SEQ_NO"),
        // clang-format off
        .fields = {
            // the reception
            InputField::Date("TASK_DATE", "접수일자", 80)
                .ReadOnly().Required().FooterCount().Bind("medTaskDate").Into(f.medTaskDate)
                .At(0, "접 수 일 자"),
            InputField::Text("TASK_YOIL", "접수요일", 30).ReadOnly().Hidden(),
            InputField::Text("TEMP_SEQ_NO", "접수번호", 55).ReadOnly().Center(),
            InputField::Text("SEQ_NO", "실제접수번호", 40).ReadOnly().Hidden(),
            InputField::Text("LF_AREA", "객실(장소)", 70)
                .Required().MaxLength(10).Upper().Bind("edtLFArea").Into(f.edtLFArea)
                .At(1, "객 실 (장소)", 100),
            InputField::Text("LF_NAME", "성명", 70)
                .Required().MaxLength(10).Upper().Bind("edtLFName").Into(f.edtLFName)
                .At(2, "성         명", 100),
            InputField::Code("LF_ITEM", "품목코드", 30, code("DG004"), "LF_ITEM_NAME")
                .Hidden().Required().UnknownAsMissing().KeepRetired().MaxLength(2).Digits().Bind("edtLFItem")
                .Into(f.edtLFItem).At(3, "품 목 코 드", 30),
            InputField::Text("LF_ITEM_NAME", "품목명", 70).Hidden().Bind("wlbLFItem"),
            InputField::Text("LF_ITEM_DETAIL_NAME", "품목상세명", 130)
                .Required().MaxLength(50).Upper().Bind("edtLFItemDetailName").Into(f.edtLFItemDetailName)
                .At(4, "품목상세명", 200),
            InputField::Code("LF_SAVE_AREA", "보관장소코드", 30, code("DG013"), "LF_SAVE_AREA_NAME")
                .Hidden().Required().UnknownAsMissing().KeepRetired().Subject("보관장소").MaxLength(2)
                .Digits().Bind("edtSaveArea").Into(f.edtSaveArea).At(5, "보 관 장 소", 30),
            InputField::Text("LF_SAVE_AREA_NAME", "보관장소", 110).Bind("wlbSaveArea"),
            InputField::Code("LF_STAT", "현재상태코드", 30, code("DG005"), "LF_STAT_NAME")
                .Hidden().Required().UnknownAsMissing().KeepRetired().Subject("현재상태").MaxLength(1)
                .Digits().Bind("edtLFStat").Into(f.edtLFStat).At(6, "현 재 상 태", 30),
            InputField::Text("LF_STAT_NAME", "현재상태", 60).Bind("wlbLFStat"),
            InputField::Memo("REMARKS", "비고", 100)
                .Hidden().Bind("mmoRemarks").Into(f.mmoRemarks).At(7, "참 고 사 항").Height(50),
            // the hand-over
            InputField::Date("RECEIVE_DATE", "인계일자", 80)
                .UnknownAsMissing().Bind("medReceiveDate").Into(f.medReceiveDate).At(8, "* 인 계 일 자"),
            InputField::Text("RECEIVE_YOIL", "인계요일", 30).Hidden(),
            InputField::Code("DELIVERY_EMP_NO", "담당자사번", 50, GoodsKit::Staff(), "DELIVERY_EMP_NAME")
                .Hidden().UnknownAsMissing().Subject("인계담당자").MaxLength(10).Digits().Bind("edtEmpNo")
                .Into(f.edtEmpNo).At(9, "* 인계담당자", 60),
            InputField::Text("DELIVERY_EMP_NAME", "담당자명", 60)
                .Hidden().Bind("wlbEmpName").Into(f.wlbEmpName),
            InputField::Text("RECEIVE_NAME", "인수자명", 70)
                .MaxLength(20).Upper().Bind("edtReceiveName").Into(f.edtReceiveName)
                .At(10, "* 인   수   자", 90),
            InputField::Text("RECEIVE_TEL", "인수자연락처", 100)
                .Hidden().MaxLength(20).Accept("[0-9*-]*").Bind("edtReceiveTel").Into(f.edtReceiveTel)
                .At(10, {}, 120),
            InputField::Masked("ZIP_CODE", "우편번호", 60, "999-999")
                .Hidden().Bind("medZipCode").Into(f.medZipCode).At(11, "주         소", 60)
                // its picker beside it: a code of several addresses opens it too
                .Beside([&zipPicker](QWidget *panel) -> QList<QWidget *> {
                    // The button is stored through the caller's reference, here the form's
                    // `m_sbtZipCode`, at the moment the panel builds this row. It is valid only
                    // after `Declare`.
                    return {zipPicker = PanelKit::PickButton(panel, QStringLiteral("sbtSearchZipCode"))};
                }),
            InputField::Text("ADDRESS1", "주소1", 100)
                .Hidden().Bind("wlbAddress1").Into(f.wlbAddress1).At(11, {}, 150),
            InputField::Text("ADDRESS2", "주소2", 100)
                .Hidden().MaxLength(100).Upper().Bind("edtAddress2").Into(f.edtAddress2).At(12, {}, 240),
            InputField::Code("DELIVERY_COMPANY", "택배업체코드", 30, code("DG006"),
                             "DELIVERY_COMPANY_NAME")
                .Hidden().KeepRetired().Subject("택배업체").MaxLength(2).Digits().Bind("edtDeliveryCompany")
                .Into(f.edtDeliveryCompany).At(13, "택 배 업 체", 30),
            InputField::Text("DELIVERY_COMPANY_NAME", "택배업체", 80).Bind("wlbDeliveryCompany"),
            InputField::Text("DELIVERY_BILL_NO", "발송장번호", 100)
                .MaxLength(20).Accept("[0-9-]*").Bind("edtDeliveryBillNo").Into(f.edtDeliveryBillNo)
                .At(14, "발송장번호", 140),
            InputField::Text("LF_GUBUN", "습득/분실구분", 30).Hidden(),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DGI040_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::Footer,
        .panelWidth = 360,
        .sections = {{0, QStringLiteral("접 수 정 보")}, {8, QStringLiteral("발 송 정 보")}},
        .place = HkStock::placeSource(),
        // two lines, so that the screen fits the program's window: the required criteria,
        // then the optional prefix filters
        // clang-format off
        .criteria = {
            Dates(QStringLiteral("* 접 수 일 자"), QStringLiteral("medDate"), QStringLiteral("ADATE"))
                .Required().Unordered().Subject(QStringLiteral("등록일자")).Into(f.medDateFrom, f.medDateTo),
            CodeCriterion(QStringLiteral("* 습득/분실 구분"), QStringLiteral("edtLFGubun"), code("DG003"))
                .Letters().MaxLength(1).Width(60).Required().Equals(QStringLiteral("A.LF_GUBUN"))
                .Into(f.edtLFGubun).Into(f.searchedKind),
            Prefix(QStringLiteral("객실 (장소)"), QStringLiteral("edtSLFArea"),
                   QStringLiteral("A.LF_AREA"))
                .MaxLength(10).Width(70).NewLine().Into(f.edtSLFArea),
            Prefix(QStringLiteral("성         명"), QStringLiteral("edtSLFName"),
                   QStringLiteral("A.LF_NAME"))
                .MaxLength(10).Width(70),
            Prefix(QStringLiteral("품목상세명"), QStringLiteral("edtSLFItemDetailName"),
                   QStringLiteral("A.LF_ITEM_DETAIL_NAME"))
                .MaxLength(50).Width(100),
        },
        // clang-format on
    };
}

} // namespace

TfrmDGI040::TfrmDGI040(QWidget *parent) : TfrmDZI020(parent)
{
    // `Declare` runs first: it builds the panel that sets the widget pointers and the zip button
    // used below.
    Declare(lostAndFoundPage(*this, m_sbtZipCode));
    // Null if the place criterion's edit is not a `TwEdit`.
    edtUpjang = qobject_cast<TwEdit *>(PlaceCriterion()->edit());
    connect(m_sbtZipCode, &QAbstractButton::clicked, this, [this] { RunAction([this] { pickZipCode(); }); });

    // Adds each code field's picker button to a group, so toggling the group also toggles the
    // pickers.
    const auto picker = [this](QWidget *code) { return CodeOf(code)->button(); };
    // The intake group: open only on a row not yet saved.
    m_reception = {medTaskDate,       edtLFArea,           edtLFName,   edtLFItem,
                   picker(edtLFItem), edtLFItemDetailName, edtSaveArea, picker(edtSaveArea)};
    // The hand-over group: open only on a saved row whose state is neither "2" nor "3".
    m_handOver = {edtLFStat,        picker(edtLFStat), medReceiveDate,     edtEmpNo,
                  picker(edtEmpNo), edtReceiveName,    edtReceiveTel,      medZipCode,
                  m_sbtZipCode,     edtAddress2,       edtDeliveryCompany, picker(edtDeliveryCompany),
                  edtDeliveryBillNo};
    // the rules follow the row the cursor rests on
    auto rowChange = rgrGrid->OnRowChange;
    // Wraps the handler already installed instead of replacing it: that one runs first, then the
    // rules.
    rgrGrid->OnRowChange = [this, rowChange](int r) {
        if (rowChange)
            rowChange(r);
        applyEditRules();
    };
}

void TfrmDGI040::FormCreate()
{
    TfrmDZI020::FormCreate();
    // The search period runs from the first day of the work day's month to the work day itself, so
    // a work day ending in "15" searches from "…01" to "…15".
    medDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
    medDateTo->setValue(TaskDate);
    // The found/lost criterion starts on code "F". `bbtAddClick` copies this criterion into each
    // new row.
    searchedKind->setCode(QStringLiteral("F"));
    applyEditRules();
}

// With no valid row both groups are disabled and the remarks are read-only. A new row opens the
// intake group and the remarks. A saved row in state "2" or "3" locks everything and shows a
// message. Any other saved row opens the hand-over group and the remarks.
void TfrmDGI040::applyEditRules()
{
    const int r = rgrGrid->row();
    const bool any = rgrGrid->rowCount() > 0 && r >= 0 && r < rgrGrid->rowCount();
    const bool added = any && rgrGrid->rowStatus(r) >= RowStatus::Inserted;
    const QString stat = any ? Cell(u"LF_STAT", r).trimmed() : QString();
    const bool closed = any && !added && (stat == u"2" || stat == u"3");
    for (QWidget *w : std::as_const(m_reception))
        w->setEnabled(any && added);
    for (QWidget *w : std::as_const(m_handOver))
        w->setEnabled(any && !added && !closed);
    // The remarks memo is made read-only rather than disabled, so its text can still be selected
    // and scrolled.
    mmoRemarks->setReadOnly(!any || closed);
    if (!any || added)
        ShowStatusMessage({});
    else if (stat == u"2")
        ShowStatusMessage(QStringLiteral("처리완료된 항목은 데이타를 변경할 수 없습니다."));
    else if (stat == u"3")
        ShowStatusMessage(QStringLiteral("폐기처리된 항목입니다."));
    else
        ShowStatusMessage({});
}

void TfrmDGI040::pickZipCode()
{
    FormKit::requireUsable(m_sbtZipCode);
    QString zip = medZipCode->value().trimmed(), address;
    // If the picker returns false, the zip and the address stay as they were.
    if (!PickZipCode(zip, address))
        return;
    medZipCode->setValue(zip);
    wlbAddress1->setText(address);
    medZipCode->setFocus();
    // This calls the base exit directly, not this class's `edtExit`, so `zipCodeExit` does not
    // look the picked zip up again.
    TfrmDZI020::edtExit(medZipCode);
}

void TfrmDGI040::zipCodeExit()
{
    const QString zip = medZipCode->value().trimmed();
    // A zip with a resolved address is left alone. An address containing '*' is still looked up
    // again.
    if (!zip.isEmpty() && !wlbAddress1->text().isEmpty() && !wlbAddress1->text().contains(u'*'))
        return;
    // With no zip and no address there is nothing to resolve. An empty zip with an address still
    // goes to the lookup below.
    if (zip.isEmpty() && wlbAddress1->text().isEmpty())
        return;
    QString address;
    // `GetZipAddress` returns how many addresses match. With two or more, the address is cleared,
    // the zip field gets its base exit handling and the picker opens. With one, its address is
    // shown. With none, the address is cleared.
    const int found = GetZipAddress(zip, address);
    if (found >= 2) {
        wlbAddress1->clear();
        TfrmDZI020::edtExit(medZipCode);
        pickZipCode();
        return;
    }
    wlbAddress1->setText(found == 1 ? address : QString());
}

void TfrmDGI040::edtExit(QWidget *sender)
{
    // The lookup runs only while the zip field is enabled, that is on a saved open row.
    if (sender == medZipCode && medZipCode->isEnabled())
        zipCodeExit();
    TfrmDZI020::edtExit(sender);
}

void TfrmDGI040::bbtSearchClick()
{
    TfrmDZI020::bbtSearchClick();
    applyEditRules();
}

void TfrmDGI040::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    // the article is of the kind searched when it is added, and stays so
    SetCell(u"TASK_DATE", TaskDate, r);
    SetCell(u"TASK_YOIL", GetDayOfWeekText(TaskDate, true), r);
    SetCell(u"LF_STAT", QStringLiteral("1"), r);
    SetCell(u"LF_STAT_NAME", GetCodeName(QStringLiteral("DG005"), QStringLiteral("1")), r);
    SetCell(u"LF_GUBUN", searchedKind->code(), r);
    rgrGridRowChange();
    applyEditRules();
    // TASK_DATE carries a footer count, so the footers are recalculated to include the new row.
    rgrGrid->recalcFooters();
    medTaskDate->setFocus();
}

void TfrmDGI040::bbtDeleteClick()
{
    TfrmDZI020::bbtDeleteClick();
    applyEditRules();
}

void TfrmDGI040::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    applyEditRules();
}

bool TfrmDGI040::CheckData()
{
    // a hand-over needs its date and staff
    const int r = rgrGrid->row();
    // A row in state "1" needs no hand-over data. Every other state, including an empty one, needs
    // the date and the staff.
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount() ||
        Cell(u"LF_STAT", r).trimmed() == u"1")
        return true;
    if (Cell(u"RECEIVE_DATE", r).trimmed().isEmpty())
        return RefuseField(medReceiveDate, QStringLiteral("인계일자을(를) 입력하여 주십시요."));
    if (Cell(u"DELIVERY_EMP_NO", r).trimmed().isEmpty())
        return RefuseField(edtEmpNo, QStringLiteral("인계담당자을(를) 입력하여 주십시요."));
    return true;
}

// Must run before `SaveGrid`, which `bbtSaveClick` calls next.
void TfrmDGI040::lastSnapshotsOnly()
{
    // The server checks the state a change leaves an article in (a hand-over needs its
    // date and staff), so each article goes once, as the clerk left it: its last snapshot.
    if (LastActiveControl)
        edtExit(LastActiveControl);
    const int date = ChangeGrid->fieldIndex(u"TASK_DATE"), seq = ChangeGrid->fieldIndex(u"SEQ_NO");
    // Without both key columns the log is left whole.
    if (date < 0 || seq < 0)
        return;
    QSet<QString> seen;
    // The scan runs from the end, so the latest change of each key is met first and kept. Removing
    // at i does not shift the records not yet visited.
    for (int i = ChangeGrid->recordCount() - 1; i >= 0; --i) {
        // Records with an empty SEQ_NO belong to articles not saved yet, and each of them is kept.
        if (ChangeGrid->value(i, seq).trimmed().isEmpty())
            continue;
        // An article is keyed by intake date and sequence joined with '|'. An earlier record with
        // the same key is dropped.
        const QString key = ChangeGrid->value(i, date) + u'|' + ChangeGrid->value(i, seq);
        if (seen.contains(key))
            ChangeGrid->removeRow(i);
        else
            seen.insert(key);
    }
}

void TfrmDGI040::bbtSaveClick()
{
    lastSnapshotsOnly();
    // The list is read again only after a successful save. The edit rules run either way, so the
    // locks match the row left under the cursor.
    if (SaveGrid())
        ListAgain();
    applyEditRules();
}
