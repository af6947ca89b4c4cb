#include "DGI040.h"

#include "GoodsKit.h"

#include "app/base/AppStyle.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TwEdit *named(TwEdit *e, const QString &name)
{
    e->setObjectName(name);
    return e;
}

void allowOnly(TwEdit *e, const QString &pattern)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
}

} // namespace

TfrmDGI040::TfrmDGI040(QWidget *parent) : TfrmDZI020(parent)
{
    using namespace PanelKit;
    setObjectName(QStringLiteral("frmDGI040"));
    setWindowTitle(QStringLiteral("습득물/분실물관리"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    // ---- search panel ----
    // two lines, so that the screen fits the program's window: the required criteria, then
    // the optional prefix filters
    auto *criteria = new QWidget(this);
    auto [line, line2] = PanelKit::TwoLines(criteria);
    edtUpjang = named(Edit(criteria, {}, 4, true, 45), QStringLiteral("edtUpjang"));
    auto *sbtUpjang = PickButton(criteria, QStringLiteral("sbtSearchUpjang"));
    auto *wlbUpjang = ValueLabel(criteria, {}, 90);
    medDateFrom = DateEdit(criteria, QStringLiteral("medDateFrom"));
    medDateTo = DateEdit(criteria, QStringLiteral("medDateTo"));
    m_wlbDateFrom = ValueLabel(criteria, {}, 40);
    m_wlbDateTo = ValueLabel(criteria, {}, 40);
    edtLFGubun = named(Edit(criteria, {}, 1, false, 25), QStringLiteral("edtLFGubun"));
    edtLFGubun->setCharCase(TwEdit::UpperCase);
    allowOnly(edtLFGubun, QStringLiteral("[A-Za-z]*"));
    auto *sbtGubun = PickButton(criteria, QStringLiteral("sbtSearchLFGubun"));
    auto *wlbLFGubun = ValueLabel(criteria, {}, 60);
    edtSLFArea = named(Edit(criteria, {}, 10, false, 70), QStringLiteral("edtSLFArea"));
    edtSLFName = named(Edit(criteria, {}, 10, false, 70), QStringLiteral("edtSLFName"));
    edtSLFItemDetailName = named(Edit(criteria, {}, 50, false, 100), QStringLiteral("edtSLFItemDetailName"));
    line->addWidget(new QLabel(QStringLiteral("* 영업장코드"), criteria));
    for (QWidget *w : std::initializer_list<QWidget *>{edtUpjang, sbtUpjang, wlbUpjang})
        line->addWidget(w);
    line->addWidget(new QLabel(QStringLiteral("* 접 수 일 자"), criteria));
    line->addWidget(medDateFrom);
    line->addWidget(m_wlbDateFrom);
    line->addWidget(new QLabel(QStringLiteral("~"), criteria));
    line->addWidget(medDateTo);
    line->addWidget(m_wlbDateTo);
    line->addWidget(new QLabel(QStringLiteral("* 습득/분실 구분"), criteria));
    for (QWidget *w : std::initializer_list<QWidget *>{edtLFGubun, sbtGubun, wlbLFGubun})
        line->addWidget(w);
    line->addStretch();
    line2->addWidget(new QLabel(QStringLiteral("객실 (장소)"), criteria));
    line2->addWidget(edtSLFArea);
    line2->addWidget(new QLabel(QStringLiteral("성         명"), criteria));
    line2->addWidget(edtSLFName);
    line2->addWidget(new QLabel(QStringLiteral("품목상세명"), criteria));
    line2->addWidget(edtSLFItemDetailName);
    line2->addStretch();
    PlaceOnSearchPanel(criteria);
    panSearch->setMinimumHeight(64);

    // ---- data panel: the reception, then the hand-over ----
    panData->setFixedWidth(360);
    auto *box = new QVBoxLayout(panData);
    box->setContentsMargins(4, 4, 4, 4);
    auto *recv = new QGroupBox(QStringLiteral("접 수 정 보"), panData);
    auto *send = new QGroupBox(QStringLiteral("발 송 정 보"), panData);
    box->addWidget(recv);
    box->addWidget(send);
    box->addStretch();
    auto *g1 = new QGridLayout(recv);
    auto *g2 = new QGridLayout(send);

    medTaskDate = DateEdit(recv, QStringLiteral("medTaskDate"), "TASK_DATE");
    m_wlbTaskDate = ValueLabel(recv, "TASK_YOIL", 35);
    edtLFArea = named(Edit(recv, "LF_AREA", 10, false, 100), QStringLiteral("edtLFArea"));
    edtLFName = named(Edit(recv, "LF_NAME", 10, false, 100), QStringLiteral("edtLFName"));
    edtLFItem = named(Edit(recv, "LF_ITEM", 2, true, 30), QStringLiteral("edtLFItem"));
    auto *sbtItem = PickButton(recv, QStringLiteral("sbtSearchLFItem"));
    auto *wlbLFItem = ValueLabel(recv, "LF_ITEM_NAME", 100);
    edtLFItemDetailName =
        named(Edit(recv, "LF_ITEM_DETAIL_NAME", 50, false, 200), QStringLiteral("edtLFItemDetailName"));
    edtSaveArea = named(Edit(recv, "LF_SAVE_AREA", 2, true, 30), QStringLiteral("edtSaveArea"));
    auto *sbtSave = PickButton(recv, QStringLiteral("sbtSearchSaveArea"));
    auto *wlbSaveArea = ValueLabel(recv, "LF_SAVE_AREA_NAME", 100);
    edtLFStat = named(Edit(recv, "LF_STAT", 1, true, 30), QStringLiteral("edtLFStat"));
    auto *sbtStat = PickButton(recv, QStringLiteral("sbtSearchLFStat"));
    auto *wlbLFStat = ValueLabel(recv, "LF_STAT_NAME", 100);
    mmoRemarks = new QPlainTextEdit(recv);
    mmoRemarks->setObjectName(QStringLiteral("mmoRemarks"));
    mmoRemarks->setProperty("hint", QStringLiteral("REMARKS"));
    mmoRemarks->setFixedHeight(50);
    int row = 0;
    for (const auto &[text, widgets] : std::initializer_list<std::pair<const char *, std::vector<QWidget *>>>{
             {"* 접 수 일 자", {medTaskDate, nullptr, m_wlbTaskDate}},
             {"* 객 실 (장소)", {edtLFArea, nullptr, nullptr}},
             {"* 성         명", {edtLFName, nullptr, nullptr}},
             {"* 품 목 코 드", {edtLFItem, sbtItem, wlbLFItem}},
             {"* 품목상세명", {edtLFItemDetailName, nullptr, nullptr}},
             {"* 보 관 장 소", {edtSaveArea, sbtSave, wlbSaveArea}},
             {"* 현 재 상 태", {edtLFStat, sbtStat, wlbLFStat}}}) {
        Caption(g1, row, QString::fromUtf8(text));
        PanelLine(g1, row++, {widgets[0], widgets[1], widgets[2]});
    }
    Caption(g1, row, QStringLiteral("참 고 사 항"));
    g1->addWidget(mmoRemarks, row, 1);

    medReceiveDate = DateEdit(send, QStringLiteral("medReceiveDate"), "RECEIVE_DATE");
    m_wlbReceiveDate = ValueLabel(send, "RECEIVE_YOIL", 35);
    edtEmpNo = named(Edit(send, "DELIVERY_EMP_NO", 10, true, 60), QStringLiteral("edtEmpNo"));
    m_sbtEmpNo = PickButton(send, QStringLiteral("sbtSearchEmpNo"));
    wlbEmpName = ValueLabel(send, "DELIVERY_EMP_NAME", 80);
    edtReceiveName = named(Edit(send, "RECEIVE_NAME", 20, false, 90), QStringLiteral("edtReceiveName"));
    edtReceiveTel = named(Edit(send, "RECEIVE_TEL", 20, false, 120), QStringLiteral("edtReceiveTel"));
    allowOnly(edtReceiveTel, QStringLiteral("[0-9*-]*"));
    medZipCode = DateEdit(send, QStringLiteral("medZipCode"), "ZIP_CODE");
    medZipCode->setEditMask(QStringLiteral("999-999;0; "));
    medZipCode->setFixedWidth(60);
    m_sbtZipCode = PickButton(send, QStringLiteral("sbtSearchZipCode"));
    wlbAddress1 = ValueLabel(send, "ADDRESS1", 150);
    edtAddress2 = named(Edit(send, "ADDRESS2", 100, false, 240), QStringLiteral("edtAddress2"));
    edtDeliveryCompany =
        named(Edit(send, "DELIVERY_COMPANY", 2, true, 30), QStringLiteral("edtDeliveryCompany"));
    auto *sbtCompany = PickButton(send, QStringLiteral("sbtSearchDeliveryCompany"));
    auto *wlbCompany = ValueLabel(send, "DELIVERY_COMPANY_NAME", 100);
    edtDeliveryBillNo =
        named(Edit(send, "DELIVERY_BILL_NO", 20, false, 140), QStringLiteral("edtDeliveryBillNo"));
    allowOnly(edtDeliveryBillNo, QStringLiteral("[0-9-]*"));
    row = 0;
    for (const auto &[text, widgets] : std::initializer_list<std::pair<const char *, std::vector<QWidget *>>>{
             {"* 인 계 일 자", {medReceiveDate, nullptr, m_wlbReceiveDate}},
             {"* 인계담당자", {edtEmpNo, m_sbtEmpNo, wlbEmpName}},
             {"* 인   수   자", {edtReceiveName, edtReceiveTel, nullptr}},
             {"주         소", {medZipCode, m_sbtZipCode, wlbAddress1}},
             {"", {edtAddress2, nullptr, nullptr}},
             {"택 배 업 체", {edtDeliveryCompany, sbtCompany, wlbCompany}},
             {"발송장번호", {edtDeliveryBillNo, nullptr, nullptr}}}) {
        Caption(g2, row, QString::fromUtf8(text));
        PanelLine(g2, row++, {widgets[0], widgets[1], widgets[2]});
    }
    for (TwEdit *e : {edtLFArea, edtLFName, edtLFItemDetailName, edtReceiveName, edtAddress2})
        e->setCharCase(TwEdit::UpperCase);

    m_reception = {medTaskDate, edtLFArea, edtLFName, edtLFItem, sbtItem, edtLFItemDetailName, edtSaveArea, sbtSave};
    m_handOver = {edtLFStat,      sbtStat,     medReceiveDate, edtEmpNo,           m_sbtEmpNo,
                  edtReceiveName, edtReceiveTel, medZipCode,   m_sbtZipCode,       edtAddress2,
                  edtDeliveryCompany, sbtCompany, edtDeliveryBillNo};

    // ---- code fields ----
    const CodeSource places{[](const QString &c, bool) { return GetUpjangName(c, false); },
                            [](QString &c, QString &n, bool) { return PickUpjang(c, n, false); }};
    m_upjang = new CodeField(edtUpjang, sbtUpjang, wlbUpjang, places, {QStringLiteral("영업장코드"), false, true}, this);
    m_gubun = new CodeField(edtLFGubun, sbtGubun, wlbLFGubun, CommonCodeSource(QStringLiteral("DG003")),
                            {QStringLiteral("습득/분실구분"), false, true}, this);
    m_item = new CodeField(edtLFItem, sbtItem, wlbLFItem, CommonCodeSource(QStringLiteral("DG004")),
                           {QStringLiteral("품목코드")}, this);
    m_saveArea = new CodeField(edtSaveArea, sbtSave, wlbSaveArea, CommonCodeSource(QStringLiteral("DG013")),
                               {QStringLiteral("보관장소")}, this);
    m_stat = new CodeField(edtLFStat, sbtStat, wlbLFStat, CommonCodeSource(QStringLiteral("DG005")),
                           {QStringLiteral("현재상태")}, this);
    m_company = new CodeField(edtDeliveryCompany, sbtCompany, wlbCompany, CommonCodeSource(QStringLiteral("DG006")),
                              {QStringLiteral("택배업체")}, this);
    connect(m_sbtEmpNo, &QToolButton::clicked, this, [this] { RunAction([this] { pickEmp(); }); });
    connect(m_sbtZipCode, &QToolButton::clicked, this, [this] { RunAction([this] { pickZipCode(); }); });

    SetFields({
        InputField::Date("TASK_DATE", "접수일자", 80).ReadOnly().FooterCount(),
        InputField::Text("TASK_YOIL", "접수요일", 30).ReadOnly().Hidden(),
        InputField::Text("TEMP_SEQ_NO", "접수번호", 55).ReadOnly().Center(),
        InputField::Text("SEQ_NO", "실제접수번호", 40).ReadOnly().Hidden(),
        InputField::Text("LF_AREA", "객실(장소)", 70),
        InputField::Text("LF_NAME", "성명", 70),
        InputField::Text("LF_ITEM", "품목코드", 30).Hidden(),
        InputField::Text("LF_ITEM_NAME", "품목명", 70).Hidden(),
        InputField::Text("LF_ITEM_DETAIL_NAME", "품목상세명", 130),
        InputField::Text("LF_SAVE_AREA", "보관장소코드", 30).Hidden(),
        InputField::Text("LF_SAVE_AREA_NAME", "보관장소", 110),
        InputField::Text("LF_STAT", "현재상태코드", 30).Hidden(),
        InputField::Text("LF_STAT_NAME", "현재상태", 60),
        InputField::Text("REMARKS", "비고", 100).Hidden(),
        InputField::Date("RECEIVE_DATE", "인계일자", 80),
        InputField::Text("RECEIVE_YOIL", "인계요일", 30).Hidden(),
        InputField::Text("DELIVERY_EMP_NO", "담당자사번", 50).Hidden(),
        InputField::Text("DELIVERY_EMP_NAME", "담당자명", 60).Hidden(),
        InputField::Text("RECEIVE_NAME", "인수자명", 70),
        InputField::Text("RECEIVE_TEL", "인수자연락처", 100).Hidden(),
        InputField::Text("ZIP_CODE", "우편번호", 60).Hidden(),
        InputField::Text("ADDRESS1", "주소1", 100).Hidden(),
        InputField::Text("ADDRESS2", "주소2", 100).Hidden(),
        InputField::Text("DELIVERY_COMPANY", "택배업체코드", 30).Hidden(),
        InputField::Text("DELIVERY_COMPANY_NAME", "택배업체", 80),
        InputField::Text("DELIVERY_BILL_NO", "발송장번호", 100),
        InputField::Text("LF_GUBUN", "습득/분실구분", 30).Hidden(),
    });
    rgrGrid->setFooterVisible(true);
    // the rules follow the row the cursor rests on
    auto rowChange = rgrGrid->OnRowChange;
    rgrGrid->OnRowChange = [this, rowChange](int r) {
        if (rowChange)
            rowChange(r);
        applyEditRules();
    };
    prcDProc.setProcName(QStringLiteral("PR_DGI040_01"));
}

void TfrmDGI040::FormCreate()
{
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    medDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
    medDateTo->setValue(TaskDate);
    m_wlbDateFrom->setText(GetDayOfWeekText(medDateFrom->value(), true));
    m_wlbDateTo->setText(GetDayOfWeekText(medDateTo->value(), true));
    m_gubun->setCode(QStringLiteral("F"));
    applyEditRules();
}

void TfrmDGI040::applyEditRules()
{
    const int r = rgrGrid->row();
    const bool any = rgrGrid->rowCount() > 0 && r >= 0 && r < rgrGrid->rowCount();
    const bool added = any && rgrGrid->rowStatus(r) >= RowStatus::Inserted;
    const QString stat = any ? Cell(u"LF_STAT", r).trimmed() : QString();
    const bool closed = any && !added && (stat == u"2" || stat == u"3");
    for (QWidget *w : m_reception)
        w->setEnabled(any && added);
    for (QWidget *w : m_handOver)
        w->setEnabled(any && !added && !closed);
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

void TfrmDGI040::pickEmp()
{
    FormKit::requireUsable(m_sbtEmpNo);
    QString emp = edtEmpNo->text().trimmed(), name;
    if (!PickUser(emp, name, false))
        return;
    edtEmpNo->setText(emp);
    wlbEmpName->setText(name);
    edtEmpNo->setFocus();
    TfrmDZI020::edtExit(edtEmpNo);
}

void TfrmDGI040::pickZipCode()
{
    FormKit::requireUsable(m_sbtZipCode);
    QString zip = medZipCode->value().trimmed(), address;
    if (!PickZipCode(zip, address))
        return;
    medZipCode->setValue(zip);
    wlbAddress1->setText(address);
    medZipCode->setFocus();
    TfrmDZI020::edtExit(medZipCode);
}

void TfrmDGI040::zipCodeExit()
{
    const QString zip = medZipCode->value().trimmed();
    if (!zip.isEmpty() && !wlbAddress1->text().isEmpty() && !wlbAddress1->text().contains(u'*'))
        return;
    if (zip.isEmpty() && wlbAddress1->text().isEmpty())
        return;
    QString address;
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
    if (sender == medZipCode && medZipCode->isEnabled())
        zipCodeExit();
    const std::pair<TwMaskEdit *, TwLabel *> dates[] = {{medDateFrom, m_wlbDateFrom},
                                                        {medDateTo, m_wlbDateTo},
                                                        {medTaskDate, m_wlbTaskDate},
                                                        {medReceiveDate, m_wlbReceiveDate}};
    for (const auto &[date, label] : dates)
        if (sender == date)
            label->setText(IsValidDate8(date->value()) ? GetDayOfWeekText(date->value(), true) : QString());
    TfrmDZI020::edtExit(sender);
}

void TfrmDGI040::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    for (const auto &[d, label] : {std::pair{medDateFrom, m_wlbDateFrom}, std::pair{medDateTo, m_wlbDateTo}}) {
        if (d->value().trimmed().isEmpty()) {
            RefuseField(d, QStringLiteral("등록일자을(를) 입력하여 주십시요."));
            throw EAbort();
        }
        if (!IsValidDate8(d->value())) {
            RefuseField(d, QStringLiteral("등록일자이(가) 잘못 입력되었습니다."));
            throw EAbort();
        }
        label->setText(GetDayOfWeekText(d->value(), true));
    }
    m_gubun->Exit();
    m_gubun->Check();
    QString sql = QStringLiteral(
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
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO"
        "   AND A.LF_GUBUN = :ALF_GUBUN");
    const std::pair<TwEdit *, const char16_t *> filters[] = {{edtSLFArea, u"LF_AREA"},
                                                             {edtSLFName, u"LF_NAME"},
                                                             {edtSLFItemDetailName, u"LF_ITEM_DETAIL_NAME"}};
    for (const auto &[e, field] : filters)
        if (!e->text().trimmed().isEmpty())
            sql += QStringLiteral(" AND A.%1 LIKE :A%1_LIKE").arg(QString::fromUtf16(field));
    sql += QStringLiteral(" ORDER BY A.TASK_DATE, A.SEQ_NO");
    qryQuery.setSql(sql);
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value())
        .bind(u"ALF_GUBUN", m_gubun->code());
    for (const auto &[e, field] : filters)
        if (!e->text().trimmed().isEmpty())
            qryQuery.bind(QStringLiteral("A%1_LIKE").arg(QString::fromUtf16(field)), e->text().trimmed() + u'%');
    TfrmDZI020::bbtSearchClick();
    rgrGrid->recalcFooters();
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
    SetCell(u"LF_GUBUN", m_gubun->code(), r);
    rgrGridRowChange();
    applyEditRules();
    rgrGrid->recalcFooters();
    medTaskDate->setFocus();
}

void TfrmDGI040::bbtDeleteClick()
{
    TfrmDZI020::bbtDeleteClick();
    rgrGrid->recalcFooters();
    applyEditRules();
}

void TfrmDGI040::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    rgrGrid->recalcFooters();
    applyEditRules();
}

bool TfrmDGI040::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    if (cell(u"LF_STAT") != u"1") {
        if (cell(u"RECEIVE_DATE").isEmpty() || !IsValidDate8(cell(u"RECEIVE_DATE")))
            return RefuseField(medReceiveDate, QStringLiteral("인계일자을(를) 입력하여 주십시요."));
        if (cell(u"DELIVERY_EMP_NO").isEmpty() || GetEmpName(cell(u"DELIVERY_EMP_NO"), false).isEmpty())
            return RefuseField(edtEmpNo, QStringLiteral("인계담당자을(를) 입력하여 주십시요."));
        return true;
    }
    if (cell(u"TASK_DATE").isEmpty())
        return RefuseField(medTaskDate, QStringLiteral("접수일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(cell(u"TASK_DATE")))
        return RefuseField(medTaskDate, QStringLiteral("접수일자이(가) 잘못 입력되었습니다."));
    if (cell(u"LF_AREA").isEmpty())
        return RefuseField(edtLFArea, QStringLiteral("객실(장소)을(를) 입력하여 주십시요."));
    if (cell(u"LF_NAME").isEmpty())
        return RefuseField(edtLFName, QStringLiteral("성명을(를) 입력하여 주십시요."));
    if (cell(u"LF_ITEM").isEmpty() || GetCodeName(QStringLiteral("DG004"), cell(u"LF_ITEM")).isEmpty())
        return RefuseField(edtLFItem, QStringLiteral("품목코드을(를) 입력하여 주십시요."));
    if (cell(u"LF_ITEM_DETAIL_NAME").isEmpty())
        return RefuseField(edtLFItemDetailName, QStringLiteral("품목상세명을(를) 입력하여 주십시요."));
    if (cell(u"LF_SAVE_AREA").isEmpty() || GetCodeName(QStringLiteral("DG013"), cell(u"LF_SAVE_AREA")).isEmpty())
        return RefuseField(edtSaveArea, QStringLiteral("보관장소을(를) 입력하여 주십시요."));
    if (GetCodeName(QStringLiteral("DG005"), cell(u"LF_STAT")).isEmpty())
        return RefuseField(edtLFStat, QStringLiteral("현재상태을(를) 입력하여 주십시요."));
    return true;
}

void TfrmDGI040::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    TfrmDZI020::SaveChanges();
}

void TfrmDGI040::lastSnapshotsOnly()
{
    // The server checks the state a change leaves an article in (a hand-over needs its
    // date and staff), so each article goes once, as the clerk left it: its last snapshot.
    if (LastActiveControl)
        edtExit(LastActiveControl);
    const int date = ChangeGrid->fieldIndex(u"TASK_DATE"), seq = ChangeGrid->fieldIndex(u"SEQ_NO");
    if (date < 0 || seq < 0)
        return;
    QSet<QString> seen;
    for (int i = ChangeGrid->recordCount() - 1; i >= 0; --i) {
        if (ChangeGrid->value(i, seq).trimmed().isEmpty())
            continue;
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
    if (SaveGrid())
        ListAgain();
    applyEditRules();
}
