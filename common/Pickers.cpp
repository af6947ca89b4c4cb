/*
 * A table-driven family of code pickers. Each PickerDef gives a unit and variant, a caption, a
 * search label, SQL pieces, sort choices and grid columns, and TfrmPicker builds its search panel
 * and grid from the one it picks. A search builds the statement from the definition and the typed
 * word and binds the fixed parameters and the word; after each row change it refreshes the remarks
 * memo and the OK rule. The Pick functions at the end run a popup modally with no owner and copy
 * named fields of the current row into their outputs only on OK.
 */
#include "Pickers.h"

#include "MasterLookup.h"

#include "app/base/CommonFuncs.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

// How buildGrid formats a column: Amount as numeric with thousands separators, Date8 and Zip
// through display masks, Check as a Y/N check box, and Hidden kept in the data but not shown.
enum class ColKind { Text, Amount, Date8, Zip, Check, Hidden };
// Whether activating the popup passes on to TfrmDZP001::FormActivate: always, never, or only when
// a search word is already typed.
enum class Activation { Always, Never, WithWord };
// When OK may be enabled for the current row: always, only for a customer not marked "N" for
// credit, or only for a prepaid company that has a balance when it must check one.
enum class OkRule { Always, Trusted, PrepaidBalance };

struct PickerColumn
{
    QString title;
    QString field;
    // chars sets the data width and, through qMax(60, chars * 7 + 14), the shown width: 30
    // characters give 224, while 4 would give 42 and are raised to 60.
    int chars;
    ColKind kind = ColKind::Text;
};

struct PickerSort
{
    QString title;
    // column is the SQL column placed after ORDER BY; title is what the sort combo shows for it.
    QString column;
};

// One member of the picker family. The statement is `rows`, then the condition of the
// search word (codeCond for a number, nameCond otherwise, emptyCond for no word), then
// `tail`, then "ORDER BY" the chosen sort column.
struct PickerDef
{
    // unit and variant together select the definition in specOf; unit also names the form as "frm"
    // followed by the unit.
    QString unit;
    bool variant = false; // the creation flag of DZP060 and DZP070
    QString caption;
    QString searchLabel; // empty: no search word
    QString rows;
    // codeCond is used when the trimmed word is all digits, nameCond otherwise and emptyCond with
    // no word. Each is appended verbatim after rows, so it must begin with " AND" or " WHERE" to
    // fit that statement.
    QString codeCond;
    bool codeLike = true; // the code condition is a LIKE: "%" appended
    QString nameCond;
    QString emptyCond;
    // Appended after the word condition and before ORDER BY; the in-house user entry's ") X"
    // closes the subquery its rows leave open.
    QString tail;
    // The first entry is the combo's initial choice; the others follow it in ORDER BY as
    // tie-breakers.
    std::vector<PickerSort> sorts;
    std::vector<PickerColumn> columns;
    QSize size;
    Activation activation = Activation::Always;
    OkRule okRule = OkRule::Always;
    // Adds a read-only memo to the main panel that shows the REMARKS of the current row.
    bool remarksMemo = false;
};

namespace {

// The same trimmed address expression as GetZipAddress, used here over ZX035MS.
const QString kAddress = QStringLiteral(
    "TRIM(concat(TRIM(ADDRESS1), ' ', TRIM(ADDRESS2), ' ', TRIM(ADDRESS3), ' ', TRIM(POST_BOX)))");

// Shared by the credit-customer picker and, extended, by the prepaid-company picker. REMARKS is
// hidden but kept in the data, so the memo and the wrapper outputs can still read it.
const std::vector<PickerColumn> kCustomerColumns{{u"회원번호"_qs, u"MEMBER_NO"_qs, 10},
                                                 {u"회원명"_qs, u"MEMBER_NAME"_qs, 30},
                                                 {u"전화번호"_qs, u"TEL_NO"_qs, 14},
                                                 {u"외상가능"_qs, u"TRUST_YN"_qs, 6, ColKind::Check},
                                                 {u"참고사항"_qs, u"REMARKS"_qs, 30, ColKind::Hidden}};

// Adds the balance-check flag and the balance amount, which the PrepaidBalance OK rule reads by
// field name.
std::vector<PickerColumn> prepaidColumns()
{
    std::vector<PickerColumn> c = kCustomerColumns;
    c.push_back({u"  선수금   잔액체크"_qs, u"CHECK_BALANCE"_qs, 10, ColKind::Check});
    c.push_back({u"잔액"_qs, u"BALANCE"_qs, 12, ColKind::Amount});
    return c;
}

// Opens a subquery without closing it: the DZP070 entry that uses it adds its number or name
// condition inside, and its tail ") X" closes it, so ORDER BY EMP_NO or EMP_NAME applies to the
// outer X.
QString userRowsInHouse()
{
    return QStringLiteral(
        "SELECT EMP_NO, EMP_NAME FROM (SELECT A.EMP_NO, B.EMP_NAME FROM DZ030MS A, ZA010MS B"
        " WHERE A.EMP_NO = B.EMP_NO AND A.UPJANG_CODE = :AUPJANG_CODE AND B.USE_YN = 'Y'");
}

// Built once, on first use. For a unit with two entries, the variant flag chooses between them.
const std::vector<PickerDef> &specs()
{
    static const std::vector<PickerDef> table{
        {u"DZP060"_qs,
         false,
         u"영업장 조회"_qs,
         {},
         u"SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE > ' ' AND DIRECT_MANAGE_YN = 'Y'"
         u" AND USE_YN = 'Y' AND UPJANG_TYPE = :AUPJANG_TYPE"_qs,
         {},
         true,
         {},
         {},
         {},
         {{u"영업장코드"_qs, u"UPJANG_CODE"_qs}, {u"영업장명"_qs, u"UPJANG_NAME"_qs}},
         {{u"영업장코드"_qs, u"UPJANG_CODE"_qs, 4}, {u"영업장명"_qs, u"UPJANG_NAME"_qs, 30}},
         {360, 420}},
        {u"DZP060"_qs,
         true,
         u"영업장 조회"_qs,
         {},
         u"SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE > ' ' AND DIRECT_MANAGE_YN = 'Y'"
         u" AND USE_YN = 'Y'"_qs,
         {},
         true,
         {},
         {},
         {},
         {{u"영업장코드"_qs, u"UPJANG_CODE"_qs}, {u"영업장명"_qs, u"UPJANG_NAME"_qs}},
         {{u"영업장코드"_qs, u"UPJANG_CODE"_qs, 4}, {u"영업장명"_qs, u"UPJANG_NAME"_qs, 30}},
         {360, 420}},
        {u"DZP070"_qs,
         true,
         u"사용자 조회 (시스템관리에 등록된 사용자)"_qs,
         u"사용자명"_qs,
         userRowsInHouse(),
         u" AND B.EMP_NO LIKE :AEMP_NO"_qs,
         true,
         u" AND B.EMP_NAME LIKE :AEMP_NAME"_qs,
         {},
         u") X"_qs,
         {{u"사용자번호"_qs, u"EMP_NO"_qs}, {u"사용자명"_qs, u"EMP_NAME"_qs}},
         {{u"사용자 번호"_qs, u"EMP_NO"_qs, 8}, {u"사용자명"_qs, u"EMP_NAME"_qs, 30}},
         {520, 440},
         Activation::Never},
        {u"DZP070"_qs,
         false,
         u"사용자 조회 (시스템관리에 등록된 사용자)"_qs,
         u"사용자명"_qs,
         u"SELECT EMP_NO, EMP_NAME FROM ZA010MS WHERE EMP_NO > ' ' AND USE_YN = 'Y'"_qs,
         u" AND EMP_NO LIKE :AEMP_NO"_qs,
         true,
         u" AND EMP_NAME LIKE :AEMP_NAME"_qs,
         {},
         {},
         {{u"사용자번호"_qs, u"EMP_NO"_qs}, {u"사용자명"_qs, u"EMP_NAME"_qs}},
         {{u"사용자 번호"_qs, u"EMP_NO"_qs, 8}, {u"사용자명"_qs, u"EMP_NAME"_qs, 30}},
         {520, 440},
         Activation::Never},
        {u"DZP080"_qs,
         false,
         u"부서코드조회"_qs,
         u"부서코드/부서명"_qs,
         u"SELECT DEPT_CODE, DEPT_NAME FROM QA150MS WHERE DEPT_CODE > ' ' AND USE_YN = 'Y'"_qs,
         u" AND DEPT_CODE = :ADEPT_CODE"_qs,
         false,
         u" AND DEPT_NAME LIKE :ADEPT_NAME"_qs,
         {},
         {},
         {{u"부서코드"_qs, u"DEPT_CODE"_qs}, {u"부서명"_qs, u"DEPT_NAME"_qs}},
         {{u"부서코드"_qs, u"DEPT_CODE"_qs, 4}, {u"부서명"_qs, u"DEPT_NAME"_qs, 20}},
         {520, 440}},
        // corporate representatives: their own membership and representative, with a
        // corporate contract
        {u"DBH230"_qs,
         false,
         u"법인 대표회원번호 조회"_qs,
         u"회원번호/회원성명"_qs,
         u"SELECT A.MEMBER_NO, A.MEMBER_NAME FROM BB010MS A"
         u" WHERE A.MEMBER_NO = A.MAIN_MEMBER_NO AND A.MEMBER_NO = A.CAP_MEMBER_NO"
         u" AND EXISTS (SELECT 1 FROM AA010MS B WHERE B.MEMBER_NO = A.MAIN_MEMBER_NO AND B.BUYING_CODE = 'C')"_qs,
         u" AND A.MEMBER_NO LIKE :AMEMBER_NO"_qs,
         true,
         u" AND A.MEMBER_NAME LIKE :AMEMBER_NAME"_qs,
         {},
         {},
         {{u"회원번호"_qs, u"MEMBER_NO"_qs}, {u"회원성명"_qs, u"MEMBER_NAME"_qs}},
         {{u"회원번호"_qs, u"MEMBER_NO"_qs, 10}, {u"회원성명"_qs, u"MEMBER_NAME"_qs, 30}},
         {520, 440}},
        {u"DZP090"_qs,
         false,
         u"메이드조회"_qs,
         u"메이드No./성명"_qs,
         u"SELECT MAID_NO, MAID_NAME FROM DZ040MS WHERE UPJANG_CODE = :AUPJANG_CODE"_qs,
         u" AND MAID_NO = :AMAID_NO"_qs,
         false,
         u" AND MAID_NAME LIKE :AMAID_NAME"_qs,
         {},
         {},
         {{u"메이드번호"_qs, u"MAID_NO"_qs}, {u"메이드명"_qs, u"MAID_NAME"_qs}},
         {{u"메이드번호"_qs, u"MAID_NO"_qs, 4}, {u"메이드명"_qs, u"MAID_NAME"_qs, 20}},
         {520, 440}},
        {u"DZP100"_qs,
         false,
         u"우편번호 조회"_qs,
         u"* 읍/면/동"_qs,
         u"SELECT ZIP_CODE, "_qs + kAddress + u" AS ADDRESS1 FROM ZX035MS"_qs,
         u" WHERE ZIP_CODE = :ASEARCH_WORD"_qs,
         false,
         u" WHERE ADDRESS3 LIKE :ASEARCH_WORD"_qs,
         u" WHERE ZIP_CODE = :ASEARCH_WORD"_qs,
         {},
         {{u"우편번호"_qs, u"ZIP_CODE"_qs}, {u"주소"_qs, u"ADDRESS1"_qs}},
         {{u"우편번호"_qs, u"ZIP_CODE"_qs, 6, ColKind::Zip}, {u"주소"_qs, u"ADDRESS1"_qs, 93}},
         {820, 460}},
        {u"DZP110"_qs,
         false,
         u"품목코드조회"_qs,
         {},
         u"SELECT FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT FROM DZ050MS"
         u" WHERE UPJANG_CODE = :AUPJANG_CODE AND FIXTURE_GUBUN = :AFIXTURE_GUBUN AND USE_YN = 'Y'"_qs,
         {},
         true,
         {},
         {},
         {},
         {{u"품목코드"_qs, u"FIXTURE_CODE"_qs}, {u"품목명"_qs, u"FIXTURE_NAME"_qs}},
         {{u"품목코드"_qs, u"FIXTURE_CODE"_qs, 4},
          {u"품목명"_qs, u"FIXTURE_NAME"_qs, 30},
          {u"총금액"_qs, u"SALE_AMT"_qs, 10, ColKind::Amount},
          {u"공급가액"_qs, u"NET_AMT"_qs, 10, ColKind::Amount},
          {u"부가세액"_qs, u"VAT_AMT"_qs, 10, ColKind::Amount}},
         {600, 440}},
        {u"DZP120"_qs,
         false,
         u"골프 내장객 조회"_qs,
         u"락카No./내장자"_qs,
         u"SELECT A.LOCKER_NO, A.COME_NAME FROM HA010MS A, DZ010MS B WHERE A.SALE_DATE = B.TASK_DATE"
         u" AND A.PAY_YN = 'N' AND B.UPJANG_CODE = :AUPJANG_CODE"_qs,
         u" AND A.LOCKER_NO LIKE :ALOCKER_NO"_qs,
         true,
         u" AND A.COME_NAME LIKE :ACOME_NAME"_qs,
         {},
         {},
         {{u"락카번호"_qs, u"LOCKER_NO"_qs}, {u"내장자명"_qs, u"COME_NAME"_qs}},
         {{u"락카번호"_qs, u"LOCKER_NO"_qs, 4}, {u"내장객명"_qs, u"COME_NAME"_qs, 30}},
         {520, 440}},
        {u"DZP130"_qs,
         false,
         u"구매/자재코드 조회"_qs,
         u"코드/품목명"_qs,
         u"SELECT ITEM_CODE, ITEM_NAME FROM OX010MS WHERE USE_YN = 'Y'"_qs,
         u" AND ITEM_CODE LIKE :ALOCKER_NO"_qs,
         true,
         u" AND ITEM_NAME LIKE :ACOME_NAME"_qs,
         u" AND ITEM_CODE > ' '"_qs,
         {},
         {{u"품목코드"_qs, u"ITEM_CODE"_qs}, {u"품목명"_qs, u"ITEM_NAME"_qs}},
         {{u"구매/자재코드"_qs, u"ITEM_CODE"_qs, 8}, {u"구매/자재 품목명"_qs, u"ITEM_NAME"_qs, 40}},
         {560, 440}},
        {u"DZP140"_qs,
         false,
         u"단체조회"_qs,
         u"단체No./단체명"_qs,
         u"SELECT A.EVENT_NO, A.EVENT_NAME, A.MEMBER_NO,"
         u" (SELECT MEMBER_NAME FROM BB010MS WHERE MEMBER_NO = A.MEMBER_NO) AS MEMBER_NAME,"
         u" A.DATE_FROM, A.DATE_TO, A.REMARKS, FN_GET_CODE_NAME(:AEVENT_CODE, EVENT_CODE) AS EVENT_CODE,"
         u" FN_GET_CODE_NAME(:ACHARGE_CODE, CHARGE_CODE) AS CHARGE_CODE FROM FA010MS A WHERE EVENT_NO > ' '"_qs,
         u" AND A.EVENT_NO LIKE :AEVENT_NO"_qs,
         true,
         u" AND A.EVENT_NAME LIKE :AEVENT_NAME"_qs,
         {},
         {},
         {{u"연회번호"_qs, u"EVENT_NO"_qs}, {u"연회명"_qs, u"EVENT_NAME"_qs}},
         {{u"연회번호"_qs, u"EVENT_NO"_qs, 10},
          {u"연회명"_qs, u"EVENT_NAME"_qs, 30},
          {u"회원번호"_qs, u"MEMBER_NO"_qs, 10},
          {u"회원명"_qs, u"MEMBER_NAME"_qs, 20},
          {u"행사시작일자"_qs, u"DATE_FROM"_qs, 10, ColKind::Date8},
          {u"행사종료일자"_qs, u"DATE_TO"_qs, 10, ColKind::Date8},
          {u"참고사항"_qs, u"REMARKS"_qs, 30, ColKind::Hidden},
          {u"행사구분"_qs, u"EVENT_CODE"_qs, 10, ColKind::Hidden},
          {u"결제구분"_qs, u"CHARGE_CODE"_qs, 10, ColKind::Hidden}},
         {820, 500},
         Activation::WithWord,
         OkRule::Always,
         true},
        {u"DZP150"_qs,
         false,
         u"외상가능고객 조회"_qs,
         u"회원No./회원명"_qs,
         u"SELECT A.MEMBER_NO, B.MEMBER_NAME, A.TEL_NO, A.REMARKS, A.TRUST_YN FROM KB010MS A, BB010MS B"
         u" WHERE A.MEMBER_NO > ' ' AND A.MEMBER_NO = B.MEMBER_NO"
         u" AND B.USE_DATE_TO >= TO_CHAR(CURRENT_DATE, 'YYYYMMDD') AND B.MEMBER_NO LIKE '5120%'"_qs,
         u" AND A.MEMBER_NO LIKE :AMEMBER_NO"_qs,
         true,
         u" AND B.MEMBER_NAME LIKE :AMEMBER_NAME"_qs,
         {},
         {},
         {{u"회원번호"_qs, u"MEMBER_NO"_qs}, {u"회원명"_qs, u"MEMBER_NAME"_qs}},
         kCustomerColumns,
         {620, 500},
         Activation::Always,
         OkRule::Trusted,
         true},
        {u"DZP160"_qs,
         false,
         u"선납사 업체 조회"_qs,
         u"우대No./우대명"_qs,
         u"SELECT A.MEMBER_NO, B.MEMBER_NAME, A.TEL_NO, A.REMARKS, A.TRUST_YN, A.CHECK_BALANCE,"
         u" (SELECT COALESCE(SUM(BAL_AMOUNT), 0) FROM VG090MS WHERE ID_CODE = A.MEMBER_NO) AS BALANCE"
         u" FROM KB010MS A, BB010MS B WHERE A.MEMBER_NO > ' ' AND A.MEMBER_NO = B.MEMBER_NO"
         u" AND :ATASK_DATE BETWEEN A.DATE_FROM AND A.DATE_TO"_qs,
         u" AND A.MEMBER_NO LIKE :AMEMBER_NO"_qs,
         true,
         u" AND B.MEMBER_NAME LIKE :AMEMBER_NAME"_qs,
         {},
         {},
         {{u"우대번호"_qs, u"MEMBER_NO"_qs}, {u"우대명"_qs, u"MEMBER_NAME"_qs}},
         prepaidColumns(),
         {760, 500},
         Activation::Always,
         OkRule::PrepaidBalance,
         true},
    };
    return table;
}

// Two passes. The first needs both unit and variant; the second takes the unit's first entry
// whatever its variant, so a unit with one entry accepts either flag. An unknown unit throws
// EAppError naming it. Example: DZP060 with allTypes true finds the entry without the UPJANG_TYPE
// condition.
const PickerDef &specOf(const char *unit, bool variant)
{
    for (const PickerDef &s : specs())
        if (s.unit == QLatin1String(unit) && s.variant == variant)
            return s;
    for (const PickerDef &s : specs())
        if (s.unit == QLatin1String(unit))
            return s;
    throw EAppError(QStringLiteral("%1: 선택 화면이 정의되지 않았습니다.").arg(QLatin1String(unit)));
}

} // namespace

// UpjangCode starts as the session's current business place; the maid and fixture paths replace it
// before any search. The caption, size and both panels all come from the chosen definition.
TfrmPicker::TfrmPicker(const char *unit, bool variant, QHash<QString, QString> params, QWidget *owner)
    : TfrmDZP001(owner), UpjangCode(CurUpjangCode), m_spec(specOf(unit, variant)), m_params(std::move(params))
{
    setObjectName(QStringLiteral("frm") + m_spec.unit);
    setWindowTitle(m_spec.caption);
    resize(m_spec.size);
    buildCriteria();
    buildGrid();
}

TfrmPicker::~TfrmPicker() = default;

void TfrmPicker::buildCriteria()
{
    auto *criteria = new QWidget(panSearch);
    criteria->setObjectName(QStringLiteral("panCriteria"));
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(0, 0, 0, 0);
    // Pickers without a search label get no search field; bbtSearchClick and FormActivate check
    // for one before reading it.
    if (!m_spec.searchLabel.isEmpty()) {
        row->addWidget(new QLabel(m_spec.searchLabel, criteria));
        edtSearchWord = new TwEdit(criteria);
        edtSearchWord->setObjectName(QStringLiteral("edtSearchWord"));
        edtSearchWord->setFixedWidth(150);
        row->addWidget(edtSearchWord);
    }
    // Only the fixture picker shows its item kind, taken from the AFIXTURE_GUBUN parameter it was
    // created with.
    if (m_spec.unit == QLatin1String("DZP110")) {
        row->addWidget(new QLabel(QStringLiteral("항 목 구 분"), criteria));
        wlbFixtureGubun = new TwLabel(criteria);
        wlbFixtureGubun->setObjectName(QStringLiteral("wlbFixtureGubun"));
        wlbFixtureGubun->setFixedWidth(60);
        wlbFixtureGubun->setText(m_params.value(QStringLiteral("AFIXTURE_GUBUN")));
        row->addWidget(wlbFixtureGubun);
    }
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("정 렬 순 서"), criteria));
    cboSort = new TwCombo(criteria);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    QStringList items, values;
    for (const PickerSort &s : m_spec.sorts) {
        items << s.title;
        values << s.column;
    }
    // The combo shows the titles and yields column names as values; bbtSearchClick reads that
    // value and checks it against the same list.
    cboSort->setEntries(items, values);
    cboSort->setCurrentIndex(0);
    row->addWidget(cboSort);
    row->addStretch();
    PlaceOnSearchPanel(criteria);
}

void TfrmPicker::buildGrid()
{
    if (m_spec.remarksMemo) {
        memRemarks = new QPlainTextEdit(panMain);
        memRemarks->setObjectName(QStringLiteral("memRemarks"));
        memRemarks->setReadOnly(true);
        memRemarks->setFixedHeight(60);
        panMain->layout()->addWidget(memRemarks);
    }
    rgrGrid->setFooterVisible(true);
    for (const PickerColumn &c : m_spec.columns) {
        TRealGridColumn &col = rgrGrid->addColumn(c.title);
        col.setFieldName(c.field).setReadOnly(true).setDataWidth(c.chars).setWidth(
            qMax(60, c.chars * 7 + 14));
        switch (c.kind) {
        case ColKind::Amount:
            col.setDataType(FieldType::Numeric)
                .setDisplayFormat(QStringLiteral(",0"))
                .setAlignment(Qt::AlignRight);
            break;
        case ColKind::Date8:
            col.setDisplayFormat(QStringLiteral("9999-99-99;0;")).setAlignment(Qt::AlignHCenter);
            break;
        case ColKind::Zip:
            col.setDisplayFormat(QStringLiteral("999-999;0;")).setAlignment(Qt::AlignHCenter);
            break;
        case ColKind::Check:
            col.setCheckBox(QStringLiteral("Y"), QStringLiteral("N"));
            break;
        case ColKind::Hidden:
            col.setVisible(false);
            break;
        case ColKind::Text:
            break;
        }
    }
    // Every grid row change refreshes the memo and applies the OK rule again.
    rgrGrid->OnRowChange = [this](int) { rgrGridRowChange(); };
}

// Reads one column of cdsQuery's current row as text; the OK rules and the wrappers take their
// values through it.
QString TfrmPicker::result(QStringView field) const
{
    return cdsQuery.fieldByName(field).asString();
}

// Never leaves activation to the user's own search, WithWord passes on only when a word is already
// typed, and Always passes on at once.
void TfrmPicker::FormActivate()
{
    switch (m_spec.activation) {
    case Activation::Always:
        TfrmDZP001::FormActivate();
        break;
    case Activation::WithWord:
        if (edtSearchWord && !edtSearchWord->text().trimmed().isEmpty())
            TfrmDZP001::FormActivate();
        break;
    case Activation::Never:
        break;
    }
}

void TfrmPicker::bbtSearchClick()
{
    QString sql = m_spec.rows;
    QString wordValue;
    if (edtSearchWord) {
        const QString word = edtSearchWord->text().trimmed();
        // The trimmed word is written back, so the field shows exactly what was searched.
        edtSearchWord->setText(word);
        if (word.isEmpty()) {
            sql += m_spec.emptyCond;
        } else if (GetDigitsOnly(word).size() == word.size()) {
            sql += m_spec.codeCond;
            wordValue = m_spec.codeLike ? word + u'%' : word;
        } else {
            sql += m_spec.nameCond;
            wordValue = word + u'%';
        }
    }
    // The tail comes after the word condition, so a subquery left open by rows closes before ORDER
    // BY.
    sql += m_spec.tail;
    // The sort column comes from the member's own list, never from typed text.
    const QString sortColumn = cboSort->value();
    const bool known = std::any_of(m_spec.sorts.begin(), m_spec.sorts.end(),
                                   [&](const PickerSort &s) { return s.column == sortColumn; });
    // A value outside the list stops the search with EAbort instead of running an unknown column.
    if (!known)
        throw EAbort();
    // The other sort columns only break ties, so that equal rows keep one order.
    sql += QStringLiteral(" ORDER BY ") + sortColumn;
    // For example, the user picker sorted by name gets "ORDER BY EMP_NAME, EMP_NO".
    for (const PickerSort &s : m_spec.sorts)
        if (s.column != sortColumn)
            sql += QStringLiteral(", ") + s.column;

    qryQuery.setSql(sql);
    // The fixed values are laid over the creation parameters, so a creation parameter with the
    // same name is replaced.
    QHash<QString, QString> fixed = m_params;
    fixed.insert(QStringLiteral("AUPJANG_CODE"), UpjangCode);
    fixed.insert(QStringLiteral("AUPJANG_TYPE"), QStringLiteral("10"));
    fixed.insert(QStringLiteral("AEVENT_CODE"), QStringLiteral("F0001"));
    fixed.insert(QStringLiteral("ACHARGE_CODE"), QStringLiteral("F0006"));
    // Only names that occur in the statement are bound. Each takes its fixed value if it has one,
    // otherwise the search word, so a word condition may use any parameter name (DZP130 names
    // :ALOCKER_NO and :ACOME_NAME), and creation parameters the statement does not mention are
    // never bound.
    for (const QString &name : qryQuery.paramNames())
        qryQuery.bind(name, fixed.contains(name) ? fixed.value(name) : wordValue);

    TfrmDZP001::bbtSearchClick();
    // Brings the memo and the OK button in line with the row the new result starts on.
    rgrGridRowChange();
}

void TfrmPicker::rgrGridRowChange()
{
    if (memRemarks)
        memRemarks->setPlainText(cdsQuery.active() ? cdsQuery.findField(u"REMARKS").asString() : QString());
    applyOkRule();
}

void TfrmPicker::applyOkRule()
{
    // With no open rows OK stays enabled under every rule; the rules judge only an actual current
    // row.
    const bool open = cdsQuery.active() && !cdsQuery.isEmpty();
    switch (m_spec.okRule) {
    case OkRule::Always:
        break;
    case OkRule::Trusted:
        // Only an explicit "N" disables OK; "Y" or any other value leaves it enabled.
        bbtOK->setEnabled(!open || result(u"TRUST_YN") != QLatin1String("N"));
        break;
    // For example, CHECK_BALANCE "Y" with BALANCE "0" disables OK, while "Y" with "1500", or "N"
    // with "0", enables it.
    case OkRule::PrepaidBalance:
        // A company that must keep a prepaid balance cannot be picked without one.
        bbtOK->setEnabled(!open || result(u"CHECK_BALANCE") != QLatin1String("Y") ||
                          Decimal::fromString(result(u"BALANCE")).toInt64() >= 1);
        break;
    }
}

// allTypes true chooses the entry without the AUPJANG_TYPE condition; false chooses the entry that
// binds it in the search.
TfrmDZP060::TfrmDZP060(QWidget *owner, bool allTypes) : TfrmPicker("DZP060", allTypes, {}, owner) {}

// roomUsersOnly true chooses the entry limited to users registered at UpjangCode; false lists
// every active ZA010MS user.
TfrmDZP070::TfrmDZP070(QWidget *owner, bool roomUsersOnly) : TfrmPicker("DZP070", roomUsersOnly, {}, owner) {}

TfrmDZP080::TfrmDZP080(QWidget *owner) : TfrmPicker("DZP080", false, {}, owner) {}

TfrmDBH230::TfrmDBH230(QWidget *owner) : TfrmPicker("DBH230", false, {}, owner) {}

TfrmDZP090::TfrmDZP090(QWidget *owner) : TfrmPicker("DZP090", false, {}, owner) {}

TfrmDZP100::TfrmDZP100(QWidget *owner) : TfrmPicker("DZP100", false, {}, owner) {}

TfrmDZP110::TfrmDZP110(QWidget *owner, const QString &upjang, const QString &fixtureGubun)
    : TfrmPicker("DZP110", false, {{QStringLiteral("AFIXTURE_GUBUN"), fixtureGubun}}, owner)
{
    // Set after the base constructor, replacing the session place, so the fixture statement binds
    // the caller's place.
    UpjangCode = upjang;
}

TfrmDZP120::TfrmDZP120(QWidget *owner) : TfrmPicker("DZP120", false, {}, owner) {}

TfrmDZP130::TfrmDZP130(QWidget *owner) : TfrmPicker("DZP130", false, {}, owner) {}

// The task date is passed as ATASK_DATE, but of these three pickers only the prepaid-company
// statement names it, so in the group and credit pickers it is never bound.
TfrmDZP140::TfrmDZP140(QWidget *owner, const QString &taskDate)
    : TfrmPicker("DZP140", false, {{QStringLiteral("ATASK_DATE"), taskDate}}, owner)
{}

TfrmDZP150::TfrmDZP150(QWidget *owner, const QString &taskDate)
    : TfrmPicker("DZP150", false, {{QStringLiteral("ATASK_DATE"), taskDate}}, owner)
{}

TfrmDZP160::TfrmDZP160(QWidget *owner, const QString &taskDate)
    : TfrmPicker("DZP160", false, {{QStringLiteral("ATASK_DATE"), taskDate}}, owner)
{}

// ---- the wrappers: create with no owner, show, read the chosen row on OK, free ----

namespace {

// An output of a wrapper and the cdsQuery field it takes on OK.
struct Out
{
    // A reference to the caller's string; field names the cdsQuery column copied into it.
    QString &value;
    const char16_t *field;
};

// True when the popup closed with OK; only then do the outputs take the current row.
bool runPicker(TfrmPicker &popup, std::initializer_list<Out> outs)
{
    // RunModal blocks until the popup closes; on cancel every output keeps its value.
    const bool ok = RunModal(popup) == QDialog::Accepted;
    if (ok)
        for (const Out &o : outs)
            o.value = popup.result(QStringView(o.field));
    // The dataset is closed on both paths before the wrapper's stack popup is destroyed.
    popup.cdsQuery.close();
    return ok;
}

} // namespace

bool PickUpjang(QString &code, QString &name, bool allTypes)
{
    TfrmDZP060 popup(nullptr, allTypes);
    return runPicker(popup, {{code, u"UPJANG_CODE"}, {name, u"UPJANG_NAME"}});
}

bool PickUser(QString &empNo, QString &name, bool roomUsersOnly)
{
    TfrmDZP070 popup(nullptr, roomUsersOnly);
    return runPicker(popup, {{empNo, u"EMP_NO"}, {name, u"EMP_NAME"}});
}

bool PickDept(QString &code, QString &name)
{
    TfrmDZP080 popup(nullptr);
    return runPicker(popup, {{code, u"DEPT_CODE"}, {name, u"DEPT_NAME"}});
}

bool PickCorporateMember(QString &memberNo, QString &name)
{
    TfrmDBH230 popup(nullptr);
    // The caller's member number starts as the search word, so a number typed in the field is
    // searched as a code prefix.
    popup.edtSearchWord->setText(memberNo);
    return runPicker(popup, {{memberNo, u"MEMBER_NO"}, {name, u"MEMBER_NAME"}});
}

bool PickMaid(const QString &upjang, QString &maidNo, QString &name)
{
    TfrmDZP090 popup(nullptr);
    // Set after construction and before the modal run, so the maid search binds the caller's place
    // instead of the session's.
    popup.UpjangCode = upjang;
    return runPicker(popup, {{maidNo, u"MAID_NO"}, {name, u"MAID_NAME"}});
}

bool PickZipCode(QString &zipCode, QString &address)
{
    TfrmDZP100 popup(nullptr);
    popup.edtSearchWord->setText(zipCode);
    return runPicker(popup, {{zipCode, u"ZIP_CODE"}, {address, u"ADDRESS1"}});
}

bool PickFixture(const QString &upjang, const QString &kind, QString &code, QString &name, Decimal &saleAmt,
                 Decimal &netAmt, Decimal &vatAmt)
{
    if (kind.isEmpty()) {
        ShowErrorDialog(QStringLiteral("품목구분을 선택하여 주십시요."));
        return false;
    }
    TfrmDZP110 popup(nullptr, upjang, kind);
    // The amounts come back as text through runPicker and are parsed only after OK, so the Decimal
    // outputs are also untouched on cancel.
    QString sale, net, vat;
    if (!runPicker(popup, {{code, u"FIXTURE_CODE"},
                           {name, u"FIXTURE_NAME"},
                           {sale, u"SALE_AMT"},
                           {net, u"NET_AMT"},
                           {vat, u"VAT_AMT"}}))
        return false;
    saleAmt = Decimal::fromString(sale);
    netAmt = Decimal::fromString(net);
    vatAmt = Decimal::fromString(vat);
    return true;
}

bool PickGolfGuest(QString &lockerNo, QString &guestName)
{
    TfrmDZP120 popup(nullptr);
    return runPicker(popup, {{lockerNo, u"LOCKER_NO"}, {guestName, u"COME_NAME"}});
}

bool PickGroup(const QString &taskDate, QString &eventNo, QString &eventName, QString &eventKindName,
               QString &payKindName)
{
    TfrmDZP140 popup(nullptr, taskDate);
    // The kind outputs take the names FN_GET_CODE_NAME put into EVENT_CODE and CHARGE_CODE, not
    // the codes.
    return runPicker(popup, {{eventNo, u"EVENT_NO"},
                             {eventName, u"EVENT_NAME"},
                             {eventKindName, u"EVENT_CODE"},
                             {payKindName, u"CHARGE_CODE"}});
}

bool PickCreditCustomer(const QString &taskDate, QString &memberNo, QString &name, QString &telNo,
                        QString &remarks)
{
    TfrmDZP150 popup(nullptr, taskDate);
    return runPicker(
        popup, {{memberNo, u"MEMBER_NO"}, {name, u"MEMBER_NAME"}, {telNo, u"TEL_NO"}, {remarks, u"REMARKS"}});
}

bool PickPrepaidCompany(const QString &taskDate, QString &memberNo, QString &name, QString &telNo,
                        QString &remarks, QString &checkBalance, QString &balance)
{
    TfrmDZP160 popup(nullptr, taskDate);
    // Balance flag and amount are returned as the grid's text. OK was already disabled for a
    // company that must check a balance and has less than 1.
    return runPicker(popup, {{memberNo, u"MEMBER_NO"},
                             {name, u"MEMBER_NAME"},
                             {telNo, u"TEL_NO"},
                             {remarks, u"REMARKS"},
                             {checkBalance, u"CHECK_BALANCE"},
                             {balance, u"BALANCE"}});
}

bool PickPurchaseItem(QString &itemCode, QString &itemName)
{
    TfrmDZP130 popup(nullptr);
    return runPicker(popup, {{itemCode, u"ITEM_CODE"}, {itemName, u"ITEM_NAME"}});
}
