// The books' audit (test_books_audit of tests/db) judged itself. Each of its rules is
// handed the demo's books with one disagreement planted by the administrator in a
// transaction rolled back, and must name that disagreement, by its kind and key, and
// nothing else; a day of sound work committed by a clerk it must leave without a word.
// The rules are read from the sources of the audit and of the test functions it runs: each
// branch naming a kind there needs a planted row of that kind here, so a rule added without
// one fails.
#include "ClientCalls.h"
#include "TestDb.h"

#include "platform/Connection.h"
#include "platform/Errors.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// A disagreement: the kind of the rule it plants for, the statements planting it (run as
// the administrator; "{T}" the business date of 1001, "{T-N}" days before it, "{T+N}" after
// it, "{M}" its month) and what the audit of 1001 from that date must answer, each "KIND KEY".
struct Plant
{
    // Used as the data row's name in plantedDisagreementIsNamed_data, so a failing row reports
    // which planted disagreement the audit misjudged.
    const char *tag;
    // Must equal a kind the audit's source selects as a literal; everyRuleHasAPlantedRow counts
    // plants per kind against those branches, and a kind no branch names fails with "no rule of
    // kind".
    QString kind;
    // May hold several statements joined by semicolons. All of them are sent in one call after
    // resolve has replaced the placeholders, inside a transaction that is rolled back. That
    // rollback also undoes the ALTER TABLE statements some plants use to drop a check constraint,
    // since PostgreSQL DDL is transactional.
    QString sql;
    // Compared with the audit's answer after both lists are sorted, so order does not matter. The
    // audit aggregates with DISTINCT, so an entry listed twice here can never match. An empty list
    // means the planted rows are sound and the audit must stay silent on them.
    QStringList named;
};

// a payment line of 60201 홍길동 (R100000001) under sequence 50: raise kind, pay code,
// amount, reference, pay sequence
QString line(const QString &raise, const QString &code, const QString &amount,
             const QString &reference = "NULL", const QString &paySeq = "0")
{
    // The arguments are pasted into the SQL as they stand, so a reference must arrive already
    // quoted (for example "'5120000101'") or as the default NULL. The pay sequence goes into
    // SEQ_NO1. The multi-argument arg fills %1 to %5 in one pass, so line("30", "110", "1000")
    // gives "..., '{T}', 50, '30', '110', 1000, NULL, 0)". "{T}" stays for resolve.
    return QStringLiteral(
               "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN,"
               " PAY_CODE, PAY_AMT, REFERENCE, SEQ_NO1) VALUES ('1001', 'R100000001', 1, '{T}', 50,"
               " '%1', '%2', %3, %4, %5)")
        .arg(raise, code, amount, reference, paySeq);
}

// a charge line of the same stay under sequence 50: menu, amount, posted by the night, state
QString charge(const QString &menu, const QString &amount, const QString &night, const QString &state)
{
    // Shares the fixed key of line() but writes DC020MS; night fills AUTO_RAISE_YN and state fills
    // ITEM_STAT. The plant "a folio line a rebuilt bill leaves out" makes a second charge by
    // replacing every ", 50," in this text with ", 51,". An amount written as 50 would be
    // rewritten by that replacement too.
    return QStringLiteral(
               "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
               " SALE_AMT, AUTO_RAISE_YN, ITEM_STAT) VALUES ('1001', 'R100000001', 1, '{T}', 50, '%1',"
               " %2, '%3', '%4')")
        .arg(menu, amount, night, state);
}

// The key the audit gives a payment line planted by line(): table, place, reservation and manage
// number joined by '-', date, and the fixed sequence 50. "{T}" is resolved only when the expected
// list is built.
const QString kLine = QStringLiteral("DC030MS 1001 R100000001-1 {T} 50");
// The key of the stay as a whole, "place reservation-manage", for rules that name the stay rather
// than one of its lines.
const QString kStay = QStringLiteral("1001 R100000001-1");

// Built once on first call and shared by everyRuleHasAPlantedRow and the data function. Its
// placeholders stay unresolved because the business date is read only in initTestCase.
const std::vector<Plant> &plants()
{
    // Each entry is planted alone on the demo's books. A kind needs at least as many entries as
    // the audit has branches of that kind, so several kinds have more than one here. Some entries
    // expect two names because one planted row upsets two rules; a charge in state 'Q', for
    // example, also breaks the stay's balance. Entries with an empty list plant work the audit
    // must accept.
    static const std::vector<Plant> all{
        {"a deleted charge without its cancelling line",
         "balance",
         charge("D3004", "10000", "N", "D"),
         {"balance " + kStay}},
        {"a charge in a state never written",
         "state",
         charge("D3004", "10000", "N", "Q"),
         {"balance " + kStay, "state DC020MS 1001 R100000001-1 {T} 50"}},
        {"a pay code without its means", "state", line("30", "999", "1000"), {"state " + kLine}},
        {"a raise kind its means does not stand under",
         "state",
         line("21", "170", "1000", "'5120000101'"),
         {"state " + kLine}},
        {"an amount transfer's kind with a payment's code",
         "state",
         line("11", "110", "1000"),
         {"state " + kLine, "transfer " + kLine}},
        {"credit naming nobody", "means", line("30", "170", "1000"), {"means " + kLine}},
        {"credit of a customer not allowed credit",
         "means",
         line("30", "170", "1000", "'5120000102'"),
         {"means " + kLine}},
        {"group billing naming no event",
         "means",
         line("30", "150", "1000", "'5119999999'"),
         {"means " + kLine}},
        {"group billing of an event without a payment kind",
         "means",
         line("30", "150", "1000", "'5110000003'"),
         {"means " + kLine}},
        {"group billing on another place's event",
         "means",
         line("30", "150", "1000", "'5110000001'"),
         {"means " + kLine}},
        {"carried deposit the reservation never paid",
         "means",
         line("21", "115", "1000"),
         {"means " + kLine}},
        {"a means whose backing no rule judges",
         "means",
         "ALTER TABLE DZM000_MEANS DROP CONSTRAINT dzm000_means_backing_check;"
         " INSERT INTO DZM000_MEANS (PAY_CODE, LINE_CODE, RAISE_KINDS, SIGN, BACKING)"
         " VALUES ('980', '980', '{30}', 1, 'POINTS'); " +
             line("30", "980", "1000"),
         {"means " + kLine}},
        {"an amount transfer's half alone", "transfer", line("11", "900", "1000"), {"transfer " + kLine}},
        {"a golf payment without its locker line",
         "locker",
         "INSERT INTO HA030MS (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO, PAY_AMT) VALUES ('{T}', '1001', '01', 7,"
         " 35000)",
         {"locker 1001 {T} 7"}},
        {"a locker line whose locker is not charged",
         "locker",
         line("30", "140", "35000", "'0101-01'", "7") +
             "; INSERT INTO HA030MS (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO, PAY_AMT) VALUES ('{T}', '1001', '01',"
             " 7, 35000)",
         {"locker 0101-01 {T} charge"}},
        {"a voucher use without its line",
         "voucher",
         "INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT) VALUES ('{T}', '1001', '01', 7,"
         " 30000)",
         {"voucher 1001 {T} 7"}},
        {"a prepaid line the account never paid",
         "prepaid",
         line("30", "430", "100000", "'5120000103'"),
         {"prepaid 5120000103 {T}"}},
        {"a prepaid line after the contract ended",
         "prepaid",
         line("30", "430", "100000", "'5120000103'") +
             "; INSERT INTO VG090DT (ID_CODE, DEAL_DATE, SEQ_NO, DEAL_AMT) VALUES ('5120000103', '{T}', 1,"
             " 100000); UPDATE KB010MS SET DATE_TO = '{T-1}' WHERE MEMBER_NO = '5120000103'",
         {"prepaid 5120000103 {T} no account under contract"}},
        {"a prepaid line of a company without an account",
         "prepaid",
         line("30", "430", "100000", "'5120000101'") +
             "; INSERT INTO VG090DT (ID_CODE, DEAL_DATE, SEQ_NO, DEAL_AMT) VALUES ('5120000101', '{T}', 1,"
             " 100000)",
         {"prepaid 5120000101"}},
        {"a deposit refund line without its request",
         "refund",
         line("20", "211", "-10000"),
         {"refund 1001 R100000001-1 {T}"}},
        {"a refund request beyond the deposits",
         "refund",
         "INSERT INTO DC031MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, REQ_SEQ, REFUND_AMT) VALUES ('1001',"
         " 'R100000001', 1, '{T}', 1, 60000)",
         {"refund 1001 R100000001-1 {T}", "refund " + kStay}},
        {"a package sale without the outlet's side",
         "outlet",
         "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, POS_NO, BILL_NO,"
         " RAISE_UPJANG_CODE, SALE_AMT, DEFERED_AMT) VALUES ('1001', 'R100000001', 1, '{T}', 50, '99', '60201',"
         " '3001', 20000, 20000)",
         {"outlet 1001 60201 {T} 3001"}},
        {"a card sale without its line",
         "card",
         "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT) VALUES ('{T}',"
         " '1001', '01', 77, '60201', 'Y', 30000)",
         {"card 1001 {T} 77 Y"}},
        // each ledger beside its folio lines for the same amount, not only beside them
        {"a voucher use of another amount than its line",
         "voucher",
         line("30", "160", "30000", "'5000000001'", "7") +
             "; INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT) VALUES ('{T}', '1001',"
             " '01', 7, -30000)",
         {"voucher 1001 {T} 7"}},
        {"a golf payment of another amount than its locker line",
         "locker",
         line("30", "140", "35000", "'0101-01'", "7") +
             "; INSERT INTO HA030MS (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO, PAY_AMT) VALUES ('{T}', '1001', '01', 7, 20000); INSERT INTO HA090MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, SALE_AMT)"
             " VALUES ('{T}', '0101', '01', 35000)",
         {"locker 1001 {T} 7"}},
        {"a prepaid account's line of another amount than its line",
         "prepaid",
         line("30", "430", "100000", "'5120000103'") +
             "; INSERT INTO VG090DT (ID_CODE, DEAL_DATE, SEQ_NO, DEAL_AMT) VALUES ('5120000103', '{T}', 1,"
             " 50000)",
         {"prepaid 5120000103 {T}"}},
        {"a refund request of another amount than its line",
         "refund",
         line("20", "211", "-10000") +
             "; INSERT INTO DC031MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, REQ_SEQ, REFUND_AMT) VALUES"
             " ('1001', 'R100000001', 1, '{T}', 1, 5000)",
         {"refund 1001 R100000001-1 {T}"}},
        {"an outlet's side of another amount than its package sale",
         "outlet",
         "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, POS_NO, BILL_NO,"
         " RAISE_UPJANG_CODE, SALE_AMT, DEFERED_AMT) VALUES ('1001', 'R100000001', 1, '{T}', 50, '99', '60201', '3001', 20000, 20000); INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ,"
         " PAY_CODE, SALE_AMT, HOTEL_UPJANG_CODE, ROOM_NO) VALUES ('{T}', '3001', '99', '60201', 1, '130', 10000,"
         " '1001', '60201')",
         {"outlet 1001 60201 {T} 3001"}},
        {"a card sale of another amount than its line",
         "card",
         line("30", "120", "30000", "'4012******0004'", "77") +
             "; INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT)"
             " VALUES ('{T}', '1001', '01', 77, '60201', 'Y', 20000)",
         {"card 1001 {T} 77 Y"}},
        // the cash a receipt declares is net of the refunds drawing on it
        {"a cash receipt of cash the finance team refunded",
         "cash",
         line("30", "320", "-50000") +
             "; INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT, SALE_YN) VALUES ('{T}', '1001', '01', '60201', 1, 'R100000001', 50000, 'Y')",
         {"cash " + kStay}},
        {"a cash receipt beyond the cash",
         "cash",
         "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT, SALE_YN)"
         " VALUES ('{T}', '1001', '01', '60201', 1, 'R100000001', 99999999, 'Y')",
         {"cash " + kStay}},
        {"a night posted at another amount than its rate",
         "night",
         charge("D1001", "1", "Y", "N"),
         {"night " + kStay + " {T}"}},
        {"an automatic call charge without its call",
         "night",
         charge("D1002", "1100", "Y", "N"),
         {"night " + kStay + " {T}"}},
        {"a night marked posted with a stay's night not posted",
         "night",
         "INSERT INTO DE010MS (UPJANG_CODE, TASK_DATE, NA_1_SW) VALUES ('1001', '{T}', 'Y')"
         " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_1_SW = 'Y';"
         " DELETE FROM DA030MS WHERE UPJANG_CODE = '1001' AND USE_DATE = '{T}' AND RSV_NO <> 'R100000001'",
         {"night " + kStay + " {T}"}},
        {"a rate of a cancelled stay",
         "rate",
         "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT)"
         " VALUES ('1001', 'R100000005', 1, '{T}', 'D1001', 100000, 100000)",
         {"rate 1001 R100000005-1 {T}"}},
        {"a rate weeks before the arrival",
         "rate",
         "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT)"
         " VALUES ('1001', 'R100000001', 1, '{T-30}', 'D1001', 100000, 100000)",
         {"rate 1001 R100000001-1 {T-30}"}},
        {"a rate after a departure no check-out explains",
         "rate",
         "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT)"
         " VALUES ('1001', 'R100000004', 1, '{T}', 'D1001', 100000, 100000)",
         {"rate 1001 R100000004-1 {T}"}},
        {"a night replaced by a package coupon",
         "rate",
         "UPDATE DA030MS SET COUPON_NO = 'PC26000001'"
         " WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001' AND USE_DATE = '{T}'",
         {"rate 1001 R100000001-1 {T}"}},
        {"a past night rewritten",
         "rate",
         "UPDATE DA030MS SET UNIT_AMT = UNIT_AMT + 1 WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000002'"
         " AND USE_DATE = '{T-1}'",
         {"rate 1001 R100000002-1 {T-1}"}},
        {"a transfer sent that is not the day's lines",
         "transfer-day",
         "INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, ACCT_GUBUN, ITEM_CODE, AMT) VALUES ('{T}', '1001', '1', 'X',"
         " 1000)",
         // on the business date before its night started: a sum of a day not closed too
         {"transfer-day 1001 {T}", "day KE020MS 1001 {T}"}},
        {"daily sales that are not the day's charges",
         "sales-day",
         "INSERT INTO DE050MS (TASK_DATE, UPJANG_CODE, MENU_CODE, SALE_AMT) VALUES ('{T}', '1001', 'D3004', 1000)",
         {"sales-day 1001 {T}", "day DE050MS 1001 {T}"}},
        {"a charge below nought",
         "bound",
         charge("D3004", "-1000", "N", "N"),
         {"bound DC020MS 1001 R100000001-1 {T} 50"}},
        {"a cash payment below nought", "bound", line("30", "110", "-1000"), {"bound " + kLine}},
        {"a refund at the desk beyond the cash",
         "bound",
         line("30", "310", "-60000"),
         {"bound DC030MS " + kStay}},
        {"a discount above a hundred",
         "bound",
         "UPDATE DA030MS SET HALIN_RATE = 150 WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001'"
         " AND USE_DATE = '{T}'",
         {"bound DA030MS " + kStay + " {T}"}},
        {"a voucher used beyond its face",
         "bound",
         "UPDATE KD010MS SET USE_AMT = PUB_AMT + 1 WHERE PUB_NO = '5000000002'",
         {"bound KD010MS 5000000002"}},
        {"a balance-checked account below nought",
         "bound",
         "UPDATE VG090MS SET BAL_AMOUNT = -1 WHERE ID_CODE = '5120000104'",
         {"bound VG090MS 5120000104"}},
        {"a minibar detail without its line",
         "detail",
         "INSERT INTO DC021MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, FIXTURE_GUBUN, FIXTURE_CODE,"
         " UNIT_AMT, MENU_CNT, SALE_AMT) VALUES ('1001', 'R100000001', 1, '{T}', 50, '01', '0001', 5000, 1, 5000)",
         {"detail DC021MS 1001 R100000001-1 {T} 50"}},
        // each within the line, together beyond it
        {"laundry details beyond their line",
         "detail",
         charge("D3004", "10000", "N", "N") +
             "; INSERT INTO DC022MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, LAUN_SVC_GUBUN,"
             " CUSTOMER_GUBUN, LAUN_SVC_MENU, UNIT_AMT, MENU_CNT, SALE_AMT) VALUES"
             " ('1001', 'R100000001', 1, '{T}', 50, '01', '01', '0001', 6000, 1, 6000),"
             " ('1001', 'R100000001', 1, '{T}', 50, '01', '01', '0002', 5000, 1, 5000)",
         {"detail DC022MS 1001 R100000001-1 {T} 50"}},
        {"a signed card record without its sale",
         "card",
         "INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, CARD_NO)"
         " VALUES ('{T}', '1001', '01', '60201', 'Y', '77', 30000, '4012******0004')",
         {"card IA030DT 1001 {T} 77 Y"}},
        {"a signed card record of another amount than its sale",
         "card",
         line("30", "120", "30000", "'4012******0004'", "77") +
             "; INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT)"
             " VALUES ('{T}', '1001', '01', 77, '60201', 'Y', 30000);"
             " INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, CARD_NO)"
             " VALUES ('{T}', '1001', '01', '60201', 'Y', '77', 20000, '4012******0004')",
         {"card IA030DT 1001 {T} 77 Y"}},
        {"a package coupon sent for no reservation",
         "coupon",
         "INSERT INTO DA090MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, COUPON_NO)"
         " VALUES ('R199999999', 1, '1001', '{T}', 'PC99999999')",
         {"coupon DA090MS R199999999 1"}},
        {"a partner coupon ending before it begins",
         "coupon",
         "INSERT INTO BA040MS (ACCEPT_NO, USE_DATE_FROM, USE_DATE_TO) VALUES ('FC99999999', '{T}', '{T-1}')",
         {"coupon BA040MS FC99999999"}},
        {"a member event's coupons ending before they begin",
         "coupon",
         "INSERT INTO BJ020MS (DATE_MONTH, MEMBER_NO, EVENT_NAME, FROM_DATE, TO_DATE)"
         " VALUES ('{M}', '5120000101', 'x', '{T}', '{T-1}')",
         {"coupon BJ020MS {M} 5120000101"}},
        {"a day's sums after the business date",
         "day",
         "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE) VALUES ('{T+1}', '1001')",
         {"day DE030MS 1001 {T+1}"}},
        {"a day's sums of the business date before its night",
         "day",
         "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE) VALUES ('{T}', '1001')",
         {"day DE030MS 1001 {T}"}},
        {"a day's sums of the business date once its night started",
         "day",
         "INSERT INTO DE010MS (UPJANG_CODE, TASK_DATE, NA_START) VALUES ('1001', '{T}', 'Y')"
         " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y';"
         " INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE) VALUES ('{T}', '1001')",
         {}},
        {"a call charged to no charge line",
         "day",
         "INSERT INTO DF021MS (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO, CHARGE_UPJANG_CODE, RSV_NO,"
         " MANAGE_NO, TASK_DATE, SEQ_NO) VALUES ('1001', '{T-1}', '460201', '120000', '0212345678', '1001',"
         " 'R100000001', 1, '{T}', 50)",
         {"day DF021MS 1001 R100000001-1 {T} 50"}},
        // as the day close leaves a call of the night: charged on the next business date
        {"a call charged to its line on the business date",
         "night",
         charge("D1002", "1100", "Y", "N") +
             "; INSERT INTO DF021MS (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO, CHARGE_UPJANG_CODE,"
             " RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO) VALUES ('01', '{T-1}', '460201', '231500', '0212345678',"
             " '1001', 'R100000001', 1, '{T}', 50)",
         {}},
        {"an amenity supply of no count",
         "stock",
         "ALTER TABLE DH010MS DROP CONSTRAINT dh010ms_fixture_cnt_check;"
         " INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT,"
         " MAID_NO) VALUES ('1001', '{T}', '60201', '01', '0001', 1, 0, '00001')",
         {"stock DH010MS 1001 {T} 60201 010001 1"}},
        {"a loss of no count",
         "stock",
         "ALTER TABLE DH020MS DROP CONSTRAINT dh020ms_fixture_cnt_check;"
         " INSERT INTO DH020MS (UPJANG_CODE, TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO,"
         " DONG_GUBUN, FIXTURE_CNT, INSERT_EMP_NO) VALUES ('1001', '{T}', '01', '01', '0001', 1, '60', -1, 'x')",
         {"stock DH020MS 1001 {T} 01 010001 1"}},
        {"an amenity supply of another place's room",
         "stock",
         "INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT,"
         " MAID_NO) VALUES ('1001', '{T}', '30101', '01', '0001', 1, 2, '00001')",
         {"stock DH010MS 1001 {T} 30101 010001 1"}},
        {"a number its place's counter never gave",
         "counter",
         "INSERT INTO ZX040DT (SEQ_KIND, UPJANG_CODE, DRAWN_NO) VALUES ('PAY', '1001', 1)",
         {"counter ZX040DT PAY 1001 1"}},
        {"a house-wide number its counter never gave",
         "counter",
         "INSERT INTO ZX040DT (SEQ_KIND, UPJANG_CODE, DRAWN_NO) VALUES ('RSV', ' ', 1)",
         {"counter ZX040DT RSV   1"}},
        {"a bill head whose balance is not the stay's",
         "bill",
         "INSERT INTO DC011MS (UPJANG_CODE, RSV_NO, MANAGE_NO, BALANCE_AMT)"
         " VALUES ('1001', 'R100000001', 1, FN_DCI010_BALANCE('1001', 'R100000001', 1) + 1)"
         " ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO UPDATE SET BALANCE_AMT = EXCLUDED.BALANCE_AMT",
         {"bill DC011MS " + kStay}},
        {"a bill line of no folio line",
         "bill",
         "INSERT INTO DC010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_GUBUN, TASK_DATE, SEQ_NO, AMOUNT)"
         " VALUES ('1001', 'R100000001', 1, '1', '{T}', 50, 1000)",
         {"bill DC010MS " + kStay + " 1 {T} 50"}},
        {"a bill line of a charge standing as a payment",
         "bill",
         charge("D3004", "10000", "N", "N") +
             "; INSERT INTO DC010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_GUBUN, TASK_DATE, SEQ_NO, AMOUNT)"
             " VALUES ('1001', 'R100000001', 1, '3', '{T}', 50, 10000)",
         {"bill DC010MS " + kStay + " 3 {T} 50"}},
        // a bill rebuilt from every charge of the stay's date but its charge 50 (51 after it)
        {"a folio line a rebuilt bill leaves out",
         "bill",
         charge("D3004", "10000", "N", "N") + "; " +
             QString(charge("D3004", "20000", "N", "N")).replace(", 50,", ", 51,") +
             "; INSERT INTO DC010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_GUBUN, TASK_DATE, SEQ_NO, AMOUNT)"
             " SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, '1', TASK_DATE, SEQ_NO, SALE_AMT FROM DC020MS"
             " WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001' AND MANAGE_NO = 1 AND TASK_DATE = '{T}'"
             " AND SEQ_NO <> 50 AND ITEM_STAT NOT IN ('D', 'XS')",
         {"bill DC020MS " + kStay + " {T} 50"}},
        {"a ledger use still owed",
         "due",
         "INSERT INTO DZM000_USE_DUE (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)"
         " VALUES ('1001', 'R100000001', 1, '{T}', 50)",
         {"due DZM000_USE_DUE 1001 R100000001-1 {T} 50"}},
        // a payment adjustment's reversal (the reversal of a 1,000 cash line) whose replacement
        // is a 1,000 refund, and one whose replacement never came
        {"an adjustment replaced under the other sign",
         "adjust",
         line("30", "110", "1000") +
             "; INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE,"
             " PAY_AMT, ITEM_STAT, FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO)"
             " VALUES ('1001', 'R100000001', 1, '{T}', 51, '30', '110', -1000, 'D', '1001', 'R100000001', 1, '{T}',"
             " 50), ('1001', 'R100000001', 1, '{T}', 52, '30', '310', 1000, 'N', NULL, NULL, NULL, NULL, NULL);"
             " UPDATE DC030MS SET ITEM_STAT = 'D' WHERE RSV_NO = 'R100000001' AND TASK_DATE = '{T}' AND SEQ_NO = 50;"
             " INSERT INTO DZM000_ADJUST (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, NEW_SEQ_NO)"
             " VALUES ('1001', 'R100000001', 1, '{T}', 51, 52)",
         {"adjust DZM000_ADJUST 1001 R100000001-1 {T} 51", "bound DC030MS 1001 R100000001-1 {T} 52"}},
        {"an adjustment's reversal without its replacement",
         "adjust",
         "INSERT INTO DZM000_ADJUST (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)"
         " VALUES ('1001', 'R100000001', 1, '{T}', 50)",
         {"adjust DZM000_ADJUST 1001 R100000001-1 {T} 50"}},
    };
    // A reference into the function-local static, so it stays valid for every later call.
    return all;
}

} // namespace

// Planted rows all run on one database and are rolled back. Each sound-day row that makes calls
// commits them, so it gets a fresh database of its own.
class TestAuditRules : public QObject
{
    Q_OBJECT

    QString m_db;    // the copy every planted row rolls back on
    // Read from DZ010MS in initTestCase, in the yyyyMMdd form resolve parses, and passed to the
    // audit of 1001 as its starting date.
    QString m_since; // the business date of 1001
    // Set only while a sound-day row makes its calls; reset after the commit, and again in
    // cleanupTestCase in case a failed row left it open.
    std::unique_ptr<Connection> m_clerk;
    // The lambda dereferences m_clerk at each use, so calls go to whichever connection is current.
    // m_calls must therefore be used only while m_clerk is set, as soundDayNamesNothing does.
    ClientCalls m_calls{[this]() -> Connection & { return *m_clerk; }};

    // "{T}", "{T-N}", "{T+N}": the business date of 1001, N days back or on; "{M}" its month
    QString resolve(QString value) const
    {
        // Matches "{T}", "{T-30}" or "{T+1}". The optional group is the signed offset; when it is
        // absent, captured(1) is empty, toInt gives 0, and the placeholder becomes the business
        // date itself.
        static const QRegularExpression d(QStringLiteral("\\{T([-+]\\d+)?\\}"));
        // An m_since not in yyyyMMdd form gives an invalid QDate, whose toString yields empty
        // text, so every placeholder would become empty.
        const QDate t = QDate::fromString(m_since, QStringLiteral("yyyyMMdd"));
        // The month replaces "{M}" before the day placeholders. "{M}" does not match the day
        // pattern, so this order cannot confuse the two.
        value.replace(QStringLiteral("{M}"), t.toString(QStringLiteral("yyyyMM")));
        // Matches again from the start after each replacement, because the replacement text's
        // length shifts later positions. The loop ends because each pass removes one placeholder
        // and the inserted digits contain no braces. For "{T-1}", addDays(-1) steps back across
        // month and year ends.
        for (auto m = d.match(value); m.hasMatch(); m = d.match(value))
            value.replace(m.capturedStart(), m.capturedLength(),
                          t.addDays(m.captured(1).toInt()).toString(QStringLiteral("yyyyMMdd")));
        // Returns the text with every "{M}", "{T}", "{T-N}" and "{T+N}" replaced by a date; other
        // braces are left as they are.
        return value;
    }

    // What the audit of 1001 from its business date answers on `db`, each "KIND KEY", once.
    QStringList audit(const QString &db)
    {
        // Audits only place 1001 from its business date. DISTINCT collapses a disagreement
        // reported several times under the same kind and key into one entry, which is why the
        // expected lists hold each name once. Entries are joined by '|'.
        const QString found =
            TestDb::adminExec(QStringLiteral("SELECT string_agg(DISTINCT KIND || ' ' || KEY, '|')"
                                             " FROM test_books_audit('1001', '%1')")
                                  .arg(m_since),
                              db);
        // Splitting empty text would give one empty entry, which never equals an empty expected
        // list, so no answer maps to an empty list. A key that itself contained '|' would split
        // into two entries.
        return found.isEmpty() ? QStringList() : found.split(u'|');
    }

private slots:
    // The one database here serves every planted row and the sound-day row without calls. It must
    // exist, and m_since must be read, before any resolve or audit call.
    void initTestCase()
    {
        // Planted rows are rolled back, so this copy stays as the demo left it for the whole run.
        m_db = TestDb::freshDatabase();
        // The business date of place 1001, which every placeholder and the audit's starting date
        // derive from.
        m_since = TestDb::adminExec(
            QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"), m_db);
        // Without a business date resolve would write empty dates, so the suite stops here
        // instead.
        QVERIFY(!m_since.isEmpty());
    }
    // Runs once after every test function.
    void cleanupTestCase()
    {
        // Closes the clerk's session before the databases go, since PostgreSQL refuses to drop a
        // database that still has a session open.
        m_clerk.reset();
        // Drops what the suite created, including the fresh copies of the sound-day rows.
        TestDb::dropAll();
    }

    // Every branch of the audit naming a kind has a planted row of that kind below, and every
    // row plants for a kind the audit has.
    void everyRuleHasAPlantedRow()
    {
        // the sources of the audit and of every test function it runs, and what runs those
        const QString read = TestDb::adminExec(
            QStringLiteral(
                "WITH RECURSIVE F(NAME, SRC) AS ("
                " SELECT proname::TEXT, prosrc FROM pg_proc WHERE proname = 'test_books_audit'"
                " UNION SELECT P.proname::TEXT, P.prosrc"
                " FROM F, regexp_matches(F.SRC, '\\m(test_[a-z0-9_]+)\\s*\\(', 'gi') M"
                " JOIN pg_proc P ON P.proname = lower(M[1]))"
                " SELECT string_agg(NAME, ',' ORDER BY NAME) || '|' || string_agg(SRC, E'\\n') FROM F"),
            m_db);
        // section(u'|', 1) takes everything from the first '|' to the end, so a '|' inside a
        // function's source stays in the text searched. The part before it holds only function
        // names.
        const QString source = read.section(u'|', 1);
        // Empty when no function named test_books_audit exists, so the branch count below would
        // mean nothing.
        QVERIFY(!source.isEmpty());
        // Shows that the recursive query followed calls into the test functions the audit runs,
        // not only the audit's own body. On failure it prints the function names it did reach.
        QVERIFY2(read.section(u'|', 0, 0).split(u',').contains(QStringLiteral("test_books_audit_tables")),
                 qPrintable(read.section(u'|', 0, 0)));
        // Kind mapped to how many times the source selects that kind as a literal.
        QMap<QString, int> branches;
        // Only an uppercase SELECT followed by a quoted literal that starts with a lowercase
        // letter and goes on with lowercase letters or hyphens, so "transfer-day" and "sales-day"
        // count. A lowercase select, or a literal holding digits, is not seen.
        static const QRegularExpression kind(QStringLiteral("SELECT\\s+'([a-z][a-z-]*)'"));
        // Counts every occurrence, so a kind with two branches in the source needs two plants.
        for (auto it = kind.globalMatch(source); it.hasNext();)
            ++branches[it.next().captured(1)];
        // A floor on distinct kinds, so a source read short or a pattern that matches little fails
        // here rather than passing with few rules checked.
        QVERIFY(branches.size() >= 23);
        // Kind mapped to how many plants carry it, counted the same way as the branches.
        QMap<QString, int> planted;
        // Counts every plant, including those that expect silence, toward its kind.
        for (const Plant &p : plants())
            ++planted[p.kind];
        // A kind with three branches and two planted rows fails and reports both counts. A kind
        // absent from planted reads as 0 through value().
        for (auto it = branches.cbegin(); it != branches.cend(); ++it)
            QVERIFY2(
                planted.value(it.key()) >= it.value(),
                qPrintable(QStringLiteral("the audit's rule of kind %1 has %2 branches and %3 planted rows")
                               .arg(it.key())
                               .arg(it.value())
                               .arg(planted.value(it.key()))));
        // The other direction: a plant whose kind no branch of the source selects names a rule
        // that is not there.
        for (auto it = planted.cbegin(); it != planted.cend(); ++it)
            QVERIFY2(branches.contains(it.key()), qPrintable(QStringLiteral("no rule of kind ") + it.key()));
    }

    // One row per planted disagreement: the audit names exactly what was planted.
    void plantedDisagreementIsNamed_data()
    {
        // The SQL is stored unresolved; resolve runs in the test function, after initTestCase has
        // read the date.
        QTest::addColumn<QString>("sql");
        // The expected names, also unresolved here.
        QTest::addColumn<QStringList>("named");
        // One row per plant, named by its tag.
        for (const Plant &p : plants())
            QTest::newRow(p.tag) << p.sql << p.named;
    }
    // Plants, audits, rolls back, and then compares.
    void plantedDisagreementIsNamed()
    {
        // The plant's statements, still holding their placeholders.
        QFETCH(QString, sql);
        // Each expected entry is "KIND KEY", still holding its placeholders.
        QFETCH(QStringList, named);
        // Holds the expected names after resolve has turned the placeholders into dates.
        QStringList expected;
        for (const QString &n : named)
            expected << resolve(n);
        // Both lists are sorted, so the audit's order of rows is not part of the check.
        expected.sort();
        // Stays empty if the plant fails before the audit runs.
        QStringList found;
        // Opens the transaction the plant and the audit share. The rollback after them returns the
        // books to the demo's state for the next row.
        TestDb::adminExec(QStringLiteral("BEGIN"), m_db);
        try {
            // Runs every statement of the plant with its dates filled in.
            TestDb::adminExec(resolve(sql), m_db);
            // Runs inside the same transaction, so the audit sees the planted rows.
            found = audit(m_db);
        } catch (const EDatabaseError &e) {
            // Rolls back before QFAIL, which returns from the function; without it the transaction
            // would stay open into the next row.
            TestDb::adminExec(QStringLiteral("ROLLBACK"), m_db);
            // Reports the database's message, such as a planted statement the schema refused.
            QFAIL(qPrintable(e.message()));
        }
        // Rolls back before comparing, because a failing QCOMPARE returns at once and would
        // otherwise leave the plant in place.
        TestDb::adminExec(QStringLiteral("ROLLBACK"), m_db);
        // Sorted the same way as expected.
        found.sort();
        // The audit must name exactly the planted disagreements: none missing and none extra.
        QCOMPARE(found, expected);
    }

    // A day of sound work, each row's calls made by a cashier as the workstation's role and
    // committed: the audit names nothing. The untouched books first.
    void soundDayNamesNothing_data()
    {
        // Each row is a list of calls in the form ClientCalls takes, all made in one transaction
        // of the clerk.
        QTest::addColumn<QStringList>("calls");
        // Builds a payment call on stay R100000001-1 of 1001. code is the pay code, amt the
        // amount, and more holds extra arguments such as the raise kind or the reference.
        const auto pay = [](const QString &code, const QString &amt, const QString &more) {
            // Filled by one multi-argument arg, so the pieces are substituted in a single pass.
            return QStringLiteral(
                       "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                       " ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=%1 APAY_AMT=%2 %3")
                .arg(code, amt, more);
        };
        // No calls: the audit runs on the shared database, left as the demo made it because every
        // plant was rolled back.
        QTest::newRow("the books as the demo left them") << QStringList();
        // 50,000 paid in cash, then 20,000 handed back, leaving 30,000 of cash, within what the
        // plant "a refund at the desk beyond the cash" breaks.
        QTest::newRow("cash and part of it handed back")
            << QStringList{pay("110", "50000", "ARAISE_GUBUN=30"), pay("310", "-20000", "ARAISE_GUBUN=30")};
        // 50,000 of deposits paid in; 30,000 of them asked back from the finance team
        QTest::newRow("a deposit partly asked back")
            << QStringList{pay("211", "-30000", "ARAISE_GUBUN=20"),
                           "PR_DZM000_07 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                           " AREFUND_AMT=30000 ASEQ_NO1=0 AEDITSTATUS=2"};
        // A 30,000 use of a voucher whose face is 50,000, with its ledger line, then a 350,000
        // prepaid payment with the account's deposit of the same amount, so the voucher and
        // prepaid rules both find their ledgers.
        QTest::newRow("a voucher and a prepaid account spent")
            << QStringList{pay("160", "30000", "ARAISE_GUBUN=30 AREFERENCE=5000000001"),
                           "PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                           " APAY_SEQ={PAYSEQ1001R100000001-1}"
                           " APUB_NO=5000000001 ATICKET_KIND=01 APUB_AMT=50000 AUSE_AMT=30000 AEDITSTATUS=2",
                           pay("430", "350000", "ARAISE_GUBUN=30 AREFERENCE=5120000103"),
                           "PR_DZM000_06 ACODE_TYPE=5120000103 AID_CODE=5120000103 AIPGUM_DATE={T} ASEQ_NO=0"
                           " AIPGUM_AMT=350000 AEDITSTATUS=2 AUPJANG_CODE=1001"};
        // The card sale carries the folio line's amount, 30,000, where the plant "a card sale of
        // another amount" does not.
        QTest::newRow("a card payment with its sale")
            << QStringList{pay("120", "30000", "ARAISE_GUBUN=30 AREFERENCE=4012******0004 AREMARKS=12345678"),
                           "PR_DZM000_02 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                           " APAY_SEQ={PAYSEQ1001R100000001-1}"
                           " AAGREE_YN=Y ASALE_AMT=30000 AAGREE_NO=12345678"};
        // The reference 0101-01 joins the locker number and sequence given to PR_DZM000_03 with
        // '-'. The locker sale is 35,000, like the payment. ASEQ_NO=2 names the payment line this
        // call's first line makes.
        QTest::newRow("a locker charged to the room") << QStringList{
            pay("140", "35000", "ARAISE_GUBUN=30 AREFERENCE=0101-01"),
            "PR_DZM000_03 ASALE_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ASEQ_NO=2"
            " ASEQ_NO1={PAYSEQ1001R100000001-1} ALOCKER_NO=0101 ALOCKER_SEQ=01 ABILL_NO=60201 ASALE_YN=Y"
            " ASALE_AMT=35000"};
        // Adds a signed slip of the sale's amount, the case the plant "a signed card record of
        // another amount than its sale" breaks.
        QTest::newRow("a card payment with its sale and its signed slip")
            << QStringList{pay("120", "30000", "ARAISE_GUBUN=30 AREFERENCE=4012******0004 AREMARKS=12345678"),
                           "PR_DZM000_02 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                           " APAY_SEQ={PAYSEQ1001R100000001-1}"
                           " AAGREE_YN=Y ASALE_AMT=30000 AAGREE_NO=12345678",
                           "PR_DZM000_21 ASALE_DATE={T} AUPJANG_CODE=1001 APOS_NO=01 ABILL_NO=60201"
                           " ASALE_YN=Y APAY_SEQ={PAYSEQ1001R100000001-1}"
                           " ASALE_AMT=30000 ACARD_NO=4012000000000004 AAGREE_NO=12345678"};
        // two of the minibar's items behind the day's charge line of 22,000
        QTest::newRow("minibar items behind their charge") << QStringList{
            "PR_DCI020_11 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T} ASEQ_NO=1"
            " AFIXTURE_GUBUN=16 AFIXTURE_CODE=0002 AUNIT_AMT=5000 AMENU_CNT=2 ASALE_AMT=10000 ANET_AMT=9090"
            " AVAT_AMT=910 ASVC_AMT=0",
            "PR_DCI020_11 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T} ASEQ_NO=1"
            " AFIXTURE_GUBUN=16 AFIXTURE_CODE=0003 AUNIT_AMT=2500 AMENU_CNT=4 ASALE_AMT=10000 ANET_AMT=9092"
            " AVAT_AMT=908 ASVC_AMT=0"};
        // the folio's second line, deleted with its ledger's use
        const QString deleteSecond =
            QStringLiteral("PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                           " ARAISE_GUBUN=30 APAY_CODE=110 APAY_AMT=0 ADONG_GUBUN=60 AEDITSTATUS=3"
                           " AFIRST_UPJANG_CODE=1001 AFIRST_RSV_NO=R100000001 AFIRST_MANAGE_NO=1"
                           " AFIRST_TASK_DATE={T} AFIRST_SEQ_NO=2");
        QTest::newRow("a voucher spent and given back")
            << QStringList{pay("160", "30000", "ARAISE_GUBUN=30 AREFERENCE=5000000001"),
                           "PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                           " APAY_SEQ={PAYSEQ1001R100000001-1}"
                           " APUB_NO=5000000001 ATICKET_KIND=01 APUB_AMT=50000 AUSE_AMT=30000 AEDITSTATUS=2",
                           deleteSecond};
        // The deposit refund line is deleted, so its refund request must no longer stand.
        QTest::newRow("a deposit asked back, then not")
            << QStringList{pay("211", "-30000", "ARAISE_GUBUN=20"),
                           "PR_DZM000_07 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                           " AREFUND_AMT=30000 ASEQ_NO1=0 AEDITSTATUS=2",
                           deleteSecond};
        // The prepaid line is deleted, so the account's deposit of 350,000 must no longer stand
        // against it.
        QTest::newRow("a prepaid account spent and given back")
            << QStringList{pay("430", "350000", "ARAISE_GUBUN=30 AREFERENCE=5120000103"),
                           "PR_DZM000_06 ACODE_TYPE=5120000103 AID_CODE=5120000103 AIPGUM_DATE={T} ASEQ_NO=0"
                           " AIPGUM_AMT=350000 AEDITSTATUS=2 AUPJANG_CODE=1001",
                           deleteSecond};
        // The locker payment is deleted, so the locker it took must be freed.
        QTest::newRow("a locker charged and freed") << QStringList{
            pay("140", "35000", "ARAISE_GUBUN=30 AREFERENCE=0101-01"),
            "PR_DZM000_03 ASALE_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ASEQ_NO=2"
            " ASEQ_NO1={PAYSEQ1001R100000001-1} ALOCKER_NO=0101 ALOCKER_SEQ=01 ABILL_NO=60201 ASALE_YN=Y"
            " ASALE_AMT=35000",
            deleteSecond};
        // A receipt declaring the whole 50,000 of cash, no more; the plant "a cash receipt beyond
        // the cash" declares more.
        QTest::newRow("cash and its cash receipt") << QStringList{
            pay("110", "50000", "ARAISE_GUBUN=30"),
            "PR_DZM000_20 ASALE_DATE={T} AUPJANG_CODE=1001 APOS_NO=01 ABILL_NO=60201 ASALE_YN=Y"
            " AAGREE_YN=Y AINDIVIDUAL_YN=Y ACARD_NO=01012345678 ATRACK_TWO=R100000001"
            " AAGREE_AMT=50000 AAGREE_NO=C0000001 AAGREE_DATE={T}"};
        // 10,000 moved between two stays of the same place, so both halves of the transfer are
        // written.
        QTest::newRow("an amount moved to another stay")
            << QStringList{"PR_DCH030_01 ATASK_DATE={T} ADONG_GUBUN=60 AFROM_UPJANG=1001 AFROM_RSV=R100000001"
                           " AFROM_MANAGE=1 ATO_UPJANG=1001 ATO_RSV=R100000002 ATO_MANAGE=1 ATRANS_AMT=10000"
                           " ATRANS_REASON=x"};
        // the seminar held at 1003 billed to a room of 1003
        QTest::newRow("a group billed at its own place") << QStringList{
            "PR_DZM000_01 AUPJANG_CODE=1003 ARSV_NO=R300000001 AMANAGE_NO=1 ATASK_DATE={T1003}"
            " ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=150 APAY_AMT=50000 ARAISE_GUBUN=30"
            " AREFERENCE=5110000001"};
    }
    // Makes the row's calls as the clerk and commits them, then audits every place and the whole
    // books, expecting nothing.
    void soundDayNamesNothing()
    {
        // The row's calls; an empty list means the untouched books.
        QFETCH(QStringList, calls);
        // Rows with calls commit, so each gets a fresh database instead of changing the one the
        // planted rows share.
        const QString db = calls.isEmpty() ? m_db : TestDb::freshDatabase();
        // Skipped for the untouched books, which are audited as they are.
        if (!calls.isEmpty()) {
            // Connects as cash03 over TCP, so the calls run under the workstation's role rather
            // than the administrator's.
            m_clerk = TestDb::clientConnection(TestDb::tcpService(db), QStringLiteral("cash03"));
            // Reset before each row's calls, since each row runs on its own database.
            m_calls.forgetDates();
            // The row's calls share one transaction, committed only if every call answers with
            // nothing.
            m_clerk->exec(QStringLiteral("BEGIN"));
            // Makes each call in turn; the first one that answers stops the row.
            for (const QString &c : calls) {
                // Empty means the call succeeded.
                QString answer;
                try {
                    // The call's values go through m_calls.resolve, not through this class's
                    // resolve.
                    answer = m_calls.call(c, [this](const QString &v) { return m_calls.resolve(v); });
                } catch (const EDatabaseError &e) {
                    // A database error becomes its primary message, so the failure shows the
                    // server's words.
                    answer = ClientCalls::primary(e);
                }
                // Rolls back before QVERIFY2 returns, so nothing of a failed row is committed.
                if (!answer.isEmpty())
                    m_clerk->exec(QStringLiteral("ROLLBACK"));
                // Names the failing call by its first word, the procedure called, followed by its
                // answer.
                QVERIFY2(answer.isEmpty(), qPrintable(c.section(u' ', 0, 0) + QStringLiteral(": ") + answer));
            }
            // Commits every call of the row, so the audits below see committed work.
            m_clerk->exec(QStringLiteral("COMMIT"));
            // Closes the clerk's session before the administrator audits.
            m_clerk.reset();
        }
        // the audit of every place from its own date, and of all the books kept, in words
        // (each place's audit called with its own values, as the suites call it: called
        // beside the places' rows the server plans it for any place and date, slowly)
        const QStringList places =
            TestDb::adminExec(QStringLiteral("SELECT string_agg(UPJANG_CODE || ' ' || TASK_DATE, ',')"
                                             " FROM DZ010MS"),
                              db)
                .split(u',', Qt::SkipEmptyParts);
        // With no places, the loop below would check nothing.
        QVERIFY(!places.isEmpty());
        // Audits each place from its own TASK_DATE, which is why the rows of one place on another
        // date are not mixed in. The place code and date are split at the space, so neither may
        // contain one. DETAIL is part of the text, so a failure shows each disagreement's details.
        for (const QString &p : places)
            QCOMPARE(TestDb::adminExec(
                         QStringLiteral("SELECT string_agg(KIND || ' ' || KEY || ': ' || DETAIL, '; ')"
                                        " FROM test_books_audit('%1', '%2')")
                             .arg(p.section(u' ', 0, 0), p.section(u' ', 1, 1)),
                         db),
                     QString());
        // Audits all the books kept, with no place or date given; any disagreement, with its
        // details, fails the row.
        QCOMPARE(
            TestDb::adminExec(QStringLiteral("SELECT string_agg(KIND || ' ' || KEY || ': ' || DETAIL, '; ')"
                                             " FROM test_books_audit(NULL, NULL)"),
                              db),
            QString());
    }
};

// Starts the tests with a QCoreApplication, since they need no widgets.
QTEST_GUILESS_MAIN(TestAuditRules)
#include "tst_auditrules.moc"
