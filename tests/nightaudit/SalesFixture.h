/*
 * Seeds a fixed folio at upjang 1002 into the test database and gives the inquiry suites helpers
 * to drive the inquiry page and read its grid back as text. Call search first: it types a date
 * range into the page's two date edits and presses F3. rowsOf and footer then read whatever the
 * grid holds at that moment. seedMay and seedJune write raw SQL table by table. Their charge and
 * payment rows point at one another through the CO_ and FIRST_ key columns (upjang, reservation,
 * manage number, task date, seq). Only the segment, menu and fixture inserts carry conflict
 * clauses.
 */
#pragma once

// The small folio the sales and settlement inquiry suites read: stays of 가족호텔 in May
// and June 2025 (no demo row lies there), and what the suites share to read the screens.
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "app/forms/InquiryPage.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

namespace SalesFixture {

// The inquiry suites' cases: one session at 가족호텔 for the class, read by its cases; the
// lists printed to PDF files and read back.
inline const CaseSetup kInquiryCase{.bring = CaseSetup::ClassSession,
                                    .place = {QStringLiteral("1002")},
                                    .services = true,
                                    .noPrinters = true,
                                    .pdfTools = {QStringLiteral("pdftotext")}};

// The shown cells of the given fields of every row, joined by "|".
QStringList rowsOf(TInquiryPage &s, const QStringList &fields)
{
    // One string per grid row, in the grid's own row order; a grid with no rows gives an empty
    // list.
    QStringList out;
    // The row count is read when the call runs, so the result reflects the last search, not the
    // seed.
    for (int r = 0; r < s.rgrGrid->rowCount(); ++r) {
        QStringList cells;
        for (const QString &f : fields) {
            // The column is looked up by field name for every cell. The order of fields sets the
            // order of cells, and a field named twice yields its cell twice.
            const int c = s.ColumnOf(f);
            // Each value goes through its column's display format, so the strings match what the
            // screen shows rather than the raw values; fields {a, b} on a row give
            // "a-shown|b-shown".
            cells << FormatGridText(s.rgrGrid->cellValue(c, r), s.rgrGrid->column(c).displayFormat(),
                                    FieldType::String);
        }
        // With an empty field list each row still yields an empty string, so the row count stays
        // visible to the test.
        out << cells.join(u'|');
    }
    return out;
}

// Returns the column's footer cell as the grid renders it. No sum is computed here, so it checks
// the page's own totalling.
QString footer(TInquiryPage &s, const QString &field)
{
    // The field is resolved through the same ColumnOf lookup as rowsOf, so both read the same
    // column for a given name.
    return s.rgrGrid->footerText(s.ColumnOf(field));
}

// Both dates must be typed before F3, so the query runs on the new range; pressing F3 first would
// search with the dates already in the edits.
void search(TInquiryPage &s, const QString &from, const QString &to)
{
    // typeInto enters the text as keystrokes into the edit rather than setting its value.
    typeInto(s.medDateFrom, from);
    typeInto(s.medDateTo, to);
    // F3 is sent to the page itself, not to a date edit.
    press(&s, Qt::Key_F3);
}

// S1 9900097001 01101 in house (due out 0512), S2 9900097002 02101 departed 0511,
// S3 9900097003 01102 in house (due out 0512), S4 9900097004 07101 departed 0511 as a
// complimentary stay, S5 cancelled.
inline void seedMay()
{
    // Five stays: OUT_YN is 'N' for the two in house, 'Y' for the two departed and 'C' for the
    // cancelled one. S2's ledger nets out. Its charge lines sum to 228,000, because the deleted
    // minibar pair and the sent laundry pair each cancel. Adding the 10,000 deferred from the
    // restaurant gives 238,000. Its payment lines give 50,000 + 100,000 + 60,000 + 28,000 + 9,000
    // − 9,000 = 238,000 as well.
    TestDb::write(
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
        "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, TAX_YN, REMARKS, I_DATE, U_DATE, U_EMP_NO)"
        " VALUES ('1002', '9900097001', 1, '01101', '가나다', 'H', '20250510', '20250512', 'N', '201', 'Y', '조용한 방',"
        "         '2025-05-10 14:30:00', '2025-05-10 14:30:00', '90001'),"
        "        ('1002', '9900097002', 1, '02101', '라마바', 'H', '20250509', '20250511', 'Y', '201', 'N', NULL,"
        "         '2025-05-09 10:05:00', '2025-05-13 18:00:00', '90001'),"
        "        ('1002', '9900097003', 1, '01102', '사아자', 'S', '20250511', '20250512', 'N', '201', 'Y', NULL,"
        "         '2025-05-11 16:10:00', '2025-05-11 16:10:00', '90001'),"
        "        ('1002', '9900097004', 1, '07101', '차카타', 'H', '20250510', '20250511', 'Y', '900', 'Y', '언론사',"
        "         '2025-05-10 23:40:00', '2025-05-11 11:30:00', '90001'),"
        "        ('1002', '9900097005', 1, '07102', '취소객', 'H', '20250510', '20250511', 'C', '910', 'Y', NULL,"
        "         '2025-05-10 12:00:00', '2025-05-10 12:00:00', '90001')");
    // Segments exist only for S4 and S5. DO UPDATE overwrites a segment already stored for those
    // reservation numbers, so a rerun still leaves these values.
    TestDb::write(
        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MARKET_SEGMENT) VALUES ('9900097004', '1002', '20'),"
        " ('9900097005', '1002', '22')"
        " ON CONFLICT (RSV_NO) DO UPDATE SET MARKET_SEGMENT = EXCLUDED.MARKET_SEGMENT");
    // S2 was checked out at 09:15; its registration was edited two days later.
    TestDb::write(
        "INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO,"
        " I_DATE, I_EMP_NO) VALUES"
        " ('1002', '9900097002', 1, 1, 'O', '20250511', '02101', '2025-05-11 09:15:00', '90002'),"
        " ('1002', '9900097004', 1, 1, 'O', '20250511', '07101', '2025-05-11 11:30:00', '90001')");
    // DO NOTHING keeps any menu row already present for a code. D1007 and D1008 are the two with
    // SET_MENU1 'Y'. D1007 is the code whose charge has item rows in DC021MS below.
    TestDb::write(
        "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,"
        "                     MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, SET_MENU1) VALUES"
        " ('1002', 'D1002', '0', '1', '0', '0', '0', '전화요금', '전화', 'D3', 'N'),"
        " ('1002', 'D1007', '0', '1', '0', '0', '0', '미니바(상세)', '미니바', 'D3', 'Y'),"
        " ('1002', 'D1008', '0', '1', '0', '0', '0', '세탁(상세)', '세탁', 'D3', 'Y'),"
        " ('1002', 'D1011', '0', '1', '0', '0', '0', '팩스', '팩스', 'D3', 'N')"
        " ON CONFLICT DO NOTHING");
    // Charges. S2: two nights and an added charge, a call, a minibar with its items, a
    // minibar deleted (with its reversing line), a laundry sent to S1 (with its
    // reversing line; S1 holds the received copy).
    TestDb::write(
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
        "                     MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_CNT, SALE_AMT, ITEM_STAT, U_EMP_NO,"
        "                     CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO,"
        "                     FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO)"
        " VALUES"
        " ('1002', '9900097002', 1, '20250509', 1, 'D1001', '0', '0', '0', '0', '0', 1, 100000, 'N', '90001',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097002', 1, '20250510', 1, 'D1001', '0', '0', '0', '0', '0', 1, 100000, 'N', '90001',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097002', 1, '20250510', 2, 'D1001', 'D3', '0', '0', '0', '0', 1, 20000, 'N', '90001',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097002', 1, '20250510', 3, 'D1002', '0', '1', '0', '0', '0', 1, 3000, 'N', '90001',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097002', 1, '20250510', 4, 'D1007', '0', '1', '0', '0', '0', 2, 5000, 'N', '90002',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097002', 1, '20250510', 5, 'D1007', '0', '1', '0', '0', '0', 1, 7000, 'D', '90002',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097002', 1, '20250510', 6, 'D1007', '0', '1', '0', '0', '0', -1, -7000, 'D', '90002',"
        "  NULL, NULL, NULL, NULL, NULL, '1002', '9900097002', 1, '20250510', 5),"
        " ('1002', '9900097002', 1, '20250510', 7, 'D1008', '0', '1', '0', '0', '0', 1, 8000, 'XS', '90002',"
        "  '1002', '9900097001', 1, '20250510', 9, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097002', 1, '20250510', 8, 'D1008', '0', '1', '0', '0', '0', -1, -8000, 'XS', '90002',"
        "  '1002', '9900097001', 1, '20250510', 9, '1002', '9900097002', 1, '20250510', 7),"
        " ('1002', '9900097001', 1, '20250510', 1, 'D1001', '0', '0', '0', '0', '0', 1, 90000, 'N', '90001',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097001', 1, '20250510', 2, 'D1002', '0', '1', '0', '0', '0', 1, 2000, 'N', '90001',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097001', 1, '20250511', 1, 'D1011', '0', '1', '0', '0', '0', 1, 1000, 'N', '90001',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " ('1002', '9900097001', 1, '20250510', 9, 'D1008', '0', '1', '0', '0', '0', 1, 8000, 'XR', '90002',"
        "  '1002', '9900097002', 1, '20250510', 7, '1002', '9900097002', 1, '20250510', 7),"
        " ('1002', '9900097003', 1, '20250511', 1, 'D1001', '0', '0', '0', '0', '0', 1, 80000, 'N', '90001',"
        "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    // The unit prices here, 1,500 and 2,000, are the UNIT_AMT values the minibar item rows below
    // repeat. DO NOTHING leaves an existing fixture row untouched.
    TestDb::write("INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT)"
                  " VALUES ('1002', '16', '9701', '생수', 1500), ('1002', '16', '9702', '맥주', 2000)"
                  " ON CONFLICT DO NOTHING");
    // Both items share S2's charge key, task date and seq 4, which ties them to that minibar line.
    // 1,500 × 2 + 2,000 × 1 = 5,000, the SALE_AMT of that charge.
    TestDb::write(
        "INSERT INTO DC021MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, FIXTURE_GUBUN, FIXTURE_CODE,"
        " UNIT_AMT, MENU_CNT, SALE_AMT) VALUES"
        " ('1002', '9900097002', 1, '20250510', 4, '16', '9701', 1500, 2, 3000),"
        " ('1002', '9900097002', 1, '20250510', 4, '16', '9702', 2000, 1, 2000)");
    // a restaurant bill of 12,000 of which 10,000 was deferred to the room
    TestDb::write(
        "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT,"
        " RAISE_UPJANG_CODE) VALUES ('1002', '9900097002', 1, '20250510', 1, 12000, 10000, '3001')");
    // Payments: S2 a room deposit in cash, a cash and a card settlement, a credit
    // account, and a cash payment deleted (with its reversing line); S1 a deposit by card.
    TestDb::write(
        "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,"
        "                     ITEM_STAT) VALUES"
        " ('1002', '9900097002', 1, '20250509', 1, '21', '110', 50000, 'N'),"
        " ('1002', '9900097002', 1, '20250511', 1, '30', '110', 100000, 'N'),"
        " ('1002', '9900097002', 1, '20250511', 2, '30', '120', 60000, 'N'),"
        " ('1002', '9900097002', 1, '20250511', 3, '30', '170', 28000, 'N'),"
        " ('1002', '9900097002', 1, '20250511', 4, '30', '110', 9000, 'D'),"
        " ('1002', '9900097002', 1, '20250511', 5, '30', '110', -9000, 'D'),"
        " ('1002', '9900097001', 1, '20250510', 1, '21', '120', 30000, 'N')");
    // One rate row per stay and use date. S2 gets 10 on each of its two nights, the two dates of
    // its D1001 room charges. S1 gets 0 for its one night, and S3 gets none.
    TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, HALIN_RATE) VALUES"
                  " ('1002', '9900097002', 1, '20250509', 10), ('1002', '9900097002', 1, '20250510', 10),"
                  " ('1002', '9900097001', 1, '20250510', 0)");
}

// June: S6 9900097006 03101 left on 0612 after paying by every code (one card approval
// under another POS, a credit payment deleted, a refund), S7 9900097007 03102 and
// S8 9900097008 04101 in house; S7's minibar of 0612 and a payment of 0613 were moved
// to S8, which the history records as they are written.
inline void seedJune()
{
    // This insert has a different column list from May's. Only S7 carries a member, and its
    // MEMBER_NO is the same string as the REFERENCE of S6's pay-code 150 line.
    TestDb::write(
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
        "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, MEMBER_NO, MEMBER_NAME) VALUES"
        " ('1002', '9900097006', 1, '03101', '하나둘', 'H', '20250610', '20250612', 'Y', '201', NULL, NULL),"
        " ('1002', '9900097007', 1, '03102', '셋넷', 'S', '20250611', '20250614', 'N', '201', '0001000100', '김회원'),"
        " ('1002', '9900097008', 1, '04101', '다섯', 'H', '20250612', '20250613', 'N', '201', NULL, NULL)");
    // S6 has two room nights of 100,000 each. S7's minibar move follows May's laundry pattern. XS
    // 6,000 and −6,000 on S7 net to zero, and XR 6,000 appears on S8. Each side's CO_ columns name
    // the other side. The FIRST_ columns of the reversing line and the received copy both name
    // S7's original seq 1.
    TestDb::write(
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, SALE_AMT,"
        "                     ITEM_STAT, CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO,"
        "                     FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO,"
        "                     U_EMP_NO) VALUES"
        " ('1002', '9900097006', 1, '20250610', 1, 'D1001', '0', 100000, 'N', NULL, NULL, NULL, NULL, NULL,"
        "  NULL, NULL, NULL, NULL, NULL, '90001'),"
        " ('1002', '9900097006', 1, '20250611', 1, 'D1001', '0', 100000, 'N', NULL, NULL, NULL, NULL, NULL,"
        "  NULL, NULL, NULL, NULL, NULL, '90001'),"
        " ('1002', '9900097007', 1, '20250611', 1, 'D1001', '0', 90000, 'N', NULL, NULL, NULL, NULL, NULL,"
        "  NULL, NULL, NULL, NULL, NULL, '90001'),"
        " ('1002', '9900097007', 1, '20250612', 1, 'D1007', '0', 6000, 'XS', '1002', '9900097008', 1, '20250612', 1,"
        "  NULL, NULL, NULL, NULL, NULL, '90001'),"
        " ('1002', '9900097007', 1, '20250612', 2, 'D1007', '0', -6000, 'XS', '1002', '9900097008', 1, '20250612', 1,"
        "  '1002', '9900097007', 1, '20250612', 1, '90001'),"
        " ('1002', '9900097008', 1, '20250612', 1, 'D1007', '0', 6000, 'XR', '1002', '9900097007', 1, '20250612', 1,"
        "  '1002', '9900097007', 1, '20250612', 1, '90003')");
    // Here the deferred amount equals the bill, 12,000 and 3,000, unlike May's 10,000 of 12,000.
    // The two bills come from different raising upjangs.
    TestDb::write(
        "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT,"
        " RAISE_UPJANG_CODE, U_EMP_NO) VALUES"
        " ('1002', '9900097007', 1, '20250611', 1, 12000, 12000, '3001', '90001'),"
        " ('1002', '9900097008', 1, '20250612', 1, 3000, 3000, '3002', '90001')");
    // SEQ_NO1 values 6001, 6003 and 6002 match the PAY_SEQ keys written further down, with equal
    // amounts. The deleted 4,000 pair nets to zero. U_DATE steps one minute per seq, so ordering
    // by update time matches ordering by seq.
    TestDb::write(
        "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,"
        "                     SEQ_NO1, REFERENCE, REMARKS, DONG_GUBUN, ITEM_STAT, U_EMP_NO, U_DATE) VALUES"
        " ('1002', '9900097006', 1, '20250610', 1, '21', '110', 30000, NULL, NULL, NULL, '03', 'N', '90002',"
        "  '2025-06-10 15:01:00'),"
        " ('1002', '9900097006', 1, '20250612', 1, '30', '110', 100000, NULL, NULL, NULL, '03', 'N', '90002',"
        "  '2025-06-12 10:01:00'),"
        " ('1002', '9900097006', 1, '20250612', 2, '30', '120', 50000, 6001, NULL, NULL, '03', 'N', '90002',"
        "  '2025-06-12 10:02:00'),"
        " ('1002', '9900097006', 1, '20250612', 3, '30', '120', 7000, 6003, NULL, NULL, '03', 'N', '90002',"
        "  '2025-06-12 10:03:00'),"
        " ('1002', '9900097006', 1, '20250612', 4, '30', '140', 10000, NULL, 'L-77', NULL, '03', 'N', '90002',"
        "  '2025-06-12 10:04:00'),"
        " ('1002', '9900097006', 1, '20250612', 5, '30', '150', 20000, NULL, '0001000100', NULL, '03', 'N', '90002',"
        "  '2025-06-12 10:05:00'),"
        " ('1002', '9900097006', 1, '20250612', 6, '30', '160', 15000, 6002, NULL, NULL, '03', 'N', '90002',"
        "  '2025-06-12 10:06:00'),"
        " ('1002', '9900097006', 1, '20250612', 7, '30', '170', 8000, NULL, NULL, NULL, '03', 'N', '90002',"
        "  '2025-06-12 10:07:00'),"
        " ('1002', '9900097006', 1, '20250612', 8, '30', '170', 4000, NULL, NULL, NULL, '03', 'D', '90002',"
        "  '2025-06-12 10:08:00'),"
        " ('1002', '9900097006', 1, '20250612', 9, '30', '170', -4000, NULL, NULL, NULL, '03', 'D', '90002',"
        "  '2025-06-12 10:09:00'),"
        " ('1002', '9900097006', 1, '20250612', 10, '30', '310', -1000, NULL, '1642-0000', '환불', '03', 'N',"
        "  '90002', '2025-06-12 10:10:00'),"
        " ('1002', '9900097007', 1, '20250611', 1, '21', '120', 50000, NULL, NULL, NULL, '03', 'N', '90002',"
        "  '2025-06-11 16:00:00'),"
        " ('1002', '9900097007', 1, '20250611', 2, '20', '110', 20000, NULL, NULL, NULL, '03', 'N', '90001',"
        "  '2025-06-11 16:05:00')");
    // This line is written alone because it fills the CO_ columns the insert above lacks. It is
    // S8's XR copy, and its CO_ key names S7's seq 1 on the same task date.
    TestDb::write(
        "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE,"
        " PAY_AMT, ITEM_STAT, CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO, U_EMP_NO)"
        " VALUES ('1002', '9900097008', 1, '20250613', 1, '30', '110', 4000, 'XR', '1002', '9900097007', 1,"
        " '20250613', 1, '90001')");
    // Two approvals, under POS 01 and POS 02. Their amounts, 50,000 and 7,000, equal S6's pay-code
    // 120 lines with SEQ_NO1 6001 and 6003.
    TestDb::write("INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_YN, CARD_COMPANY_CODE,"
                  " TRACK_TWO, AGREE_NO, SALE_AMT) VALUES"
                  " ('20250612', '1002', '01', 6001, 'Y', '02', '5310-****-****-0001', '12345678', 50000),"
                  " ('20250612', '1002', '02', 6003, 'Y', '02', '5310-****-****-0003', '12345679', 7000)");
    // One row keyed 6002 for 15,000, the amount of S6's pay-code 160 line. BILL_NO equals S6's
    // room number.
    TestDb::write(
        "INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT, BILL_NO, SALE_YN, PUB_KIND,"
        " PUB_NO) VALUES ('20250612', '1002', '01', 6002, 15000, '03101', 'Y', '01', 'V-0001')");
}

} // namespace SalesFixture
