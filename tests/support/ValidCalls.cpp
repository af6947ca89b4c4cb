/*
 * Builds, once, a table from a writer's key to the call lines that make up its valid call, and
 * splits such a list into the calls before, the writer's own, and the "then " calls after. Lambdas
 * compose the lines: pay writes a payment line on the shared stay, night lists a place's night
 * steps in their fixed order, and upToAt cuts that list at a named step, so a step's entry carries
 * every step before it. splitSteps depends on the order each entry keeps: companions first, the
 * own call next, "then " lines last. Placeholders in braces are left as text here.
 */
#include "ValidCalls.h"

// Returns a reference to a function-local static, which is built on the first call and then shared
// by every later call, so callers must copy a list before changing it.
const QHash<QString, QStringList> &validCallTable()
{
    // The identifying arguments of one stay, reused by every pay line and by the PR_DZM000_07,
    // PR_DCI020_01 and PR_DCI020_11 lines, so all of them name the same stay; adjustment's own
    // local of the same name hides this one.
    static const QString stay =
        QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}");
    // Captures nothing: it can still read stay because a static local needs no capture. With an
    // empty more, the line ends in a trailing blank, e.g. pay("110", "50000", "") ends in
    // "APAY_CODE=110 APAY_AMT=50000 ".
    static const auto pay = [](const QString &code, const QString &amt, const QString &more) {
        // The multi-argument arg replaces %1 to %4 in one pass, so a '%' inside stay or an amount
        // is not taken as another marker.
        return QStringLiteral("PR_DZM000_01 %1 ARAISE_GUBUN=30 ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2"
                              " APAY_CODE=%2 APAY_AMT=%3 %4")
            .arg(stay, code, amt, more);
    };
    // Returns a place's night steps in the order the night runs them, with the place in
    // AUPJANG_CODE and in the date placeholders; for "1002", d is "{T1002}" and dn is "{T1002+1}".
    static const auto night = [](const QString &place) {
        // The trailing blank lets each step append "ATASK_DATE=" or another name directly after
        // it.
        const QString at = QStringLiteral("AUPJANG_CODE=%1 ").arg(place);
        const QString d = QStringLiteral("{T%1}").arg(place);
        const QString dn = QStringLiteral("{T%1+1}").arg(place);
        // The order here is what upToAt and mid cut, so moving a step changes every entry built
        // from it. PR_DEI010_11 appears twice, first with AEDITSTATUS=2 and then with 1, and a
        // search by name finds the first.
        return QStringList{"PR_DEI010_11 " + at + "ATASK_DATE=" + d + " AEDITSTATUS=2",
                           "PR_DEI010_02 " + at + "ATASK_DATE=" + d + " ARSV_NOS={RSVS" + place +
                               "} AMANAGE_NOS={MANAGES" + place + "} ADONG_GUBUN=60",
                           "PR_DEI010_11 " + at + "ATASK_DATE=" + d + " AEDITSTATUS=1",
                           "PR_DEI020_02 " + at + "ATASK_DATE=" + d,
                           "PR_DEI020_03 " + at + "ATASK_DATE=" + d,
                           "PR_DEI020_04 " + at + "ATASK_DATE=" + d,
                           "PR_DEI020_05 " + at + "ATASK_DATE=" + d,
                           "PR_DEI020_08 " + at + "ATASK_DATE=" + d,
                           "PR_DEI020_09 " + at + "ATASK_DATE=" + d + " AKEY_RMS=12 AEDITSTATUS=1",
                           "PR_DEI020_06 " + at + "ATASK_DATE=" + d,
                           "PR_DEI020_11 " + at + "ATASK_DATE=" + d,
                           "PR_DEI030_01 " + at + "ACURRENT_DATE=" + d + " ANEXT_DATE=" + dn,
                           "PR_DEI020_01 " + at + "ATASK_DATE=" + d,
                           "PR_DEI030_02 " + at + "ACURRENT_DATE=" + d,
                           "PR_DEI030_03 " + at + "ANEXT_DATE=" + dn,
                           "PR_DEI030_11 " + at + "ATASK_DATE=" + d};
    };
    // the night's steps of a place (1001 unless named) up to and with the one named
    static const auto upToAt = [](const QString &place, const QString &proc) {
        // Built fresh on each call from a new night list, so the static table gets its own copy.
        QStringList steps;
        for (const QString &s : night(place)) {
            steps << s;
            // Matching the name plus a blank keeps a shorter name from matching a longer one;
            // "PR_DEI020_1" would not match "PR_DEI020_11 ...". The loop stops at the first match,
            // so upTo("PR_DEI010_11") would stop at the first of the two.
            if (s.startsWith(proc + u' '))
                break;
        }
        // If no step has the name, the whole night comes back.
        return steps;
    };
    // Place 1001, whose steps use the {T1001} form of the date placeholders.
    static const auto upTo = [](const QString &proc) { return upToAt(QStringLiteral("1001"), proc); };
    // the adjustment's reversal (no code) of 조정일's cash line of yesterday, or its new line
    static const auto adjustment = [](const QString &code) {
        // A different reservation on the previous date ({T-1}); both branches share these fields
        // so the pair names the same line.
        const QString stay = QStringLiteral("PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=9900700101 AMANAGE_NO=1"
                                            " ATASK_DATE={T-1} ARAISE_GUBUN=30 ADONG_GUBUN=60 AITEM_STAT=N");
        // An empty code picks the reversal: code 110 with AEDITSTATUS=3 and AFIRST_* fields that
        // point back at that same line, sequence 1. Any other code picks the new line, e.g.
        // adjustment("170") ends "APAY_CODE=170 APAY_AMT=170000 AEDITSTATUS=2
        // AREFERENCE=5120000101".
        return code.isEmpty()
                   ? stay + QStringLiteral(" APAY_CODE=110 APAY_AMT=170000 AEDITSTATUS=3"
                                           " AFIRST_UPJANG_CODE=1001 AFIRST_RSV_NO=9900700101"
                                           " AFIRST_MANAGE_NO=1 AFIRST_TASK_DATE={T-1} AFIRST_SEQ_NO=1")
                   : stay + QStringLiteral(" APAY_CODE=%1 APAY_AMT=170000 AEDITSTATUS=2"
                                           " AREFERENCE=5120000101")
                                .arg(code);
    };
    // The card sale line; its amount 30000 and card number agree with cardLine, and its
    // {PAYSEQ...} placeholder is the same one PR_DZM000_21 and PR_DZM000_05 use.
    static const QString card =
        QStringLiteral("PR_DZM000_02 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                       " APAY_SEQ={PAYSEQ1001R100000001-1} AAGREE_YN=Y ASALE_AMT=30000 AAGREE_NO=12345678"
                       " ACARD_NO=4012000000000004 AHALBU_MONTH=0");
    // The payment line before card, for the same 30000; AREFERENCE holds the card number of card
    // with its middle digits masked.
    static const QString cardLine = pay("120", "30000", "AREMARKS=12345678 AREFERENCE=4012******0004");
    // A key is a procedure name, or "PROC#kind" where one writer has several kinds; its list puts
    // companions first and its own call last, unless "then " lines follow. The key need not name
    // the own line: "PR_DCI020_12" and "PR_DAH080_01" end in their own line after another
    // procedure, and "NIGHT1001" ends in PR_DEI030_11. PR_DEI010_11's entry is
    // night("1001").mid(0, 3), so its own call is the second PR_DEI010_11, with AEDITSTATUS=1.
    // PR_DZM000_07 edits its pay line with replace on the temporary before storing it.
    static const QHash<QString, QStringList> calls{
        {"PR_DZM000_01", {pay("110", "50000", "")}},
        {"PR_DZM000_01#refund", {pay("310", "-10000", "")}},
        // the payment adjustment of a closed date: 조정일's 170,000 cash of yesterday reversed
        // and written again as credit (a pair the commit holds together)
        {"PR_DZM000_01#adjust", {adjustment(QString()), adjustment(QStringLiteral("170"))}},
        {"PR_DZM000_02", {cardLine, card}},
        {"PR_DZM000_21",
         {cardLine, card,
          "PR_DZM000_21 ASALE_DATE={T} AUPJANG_CODE=1001 APOS_NO=01 ABILL_NO=60201 ASALE_YN=Y"
          " APAY_SEQ={PAYSEQ1001R100000001-1} ASALE_AMT=30000 ACARD_NO=4012000000000004 AAGREE_NO=12345678"}},
        {"PR_DZM000_03",
         {pay("140", "35000", "AREFERENCE=0101-01"),
          "PR_DZM000_03 ASALE_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ASEQ_NO=2"
          " ASEQ_NO1={PAYSEQ1001R100000001-1} ALOCKER_NO=0101 ALOCKER_SEQ=01 ABILL_NO=60201 ASALE_YN=Y"
          " ASALE_AMT=35000"}},
        {"PR_DZM000_05",
         {pay("160", "30000", "AREFERENCE=5000000001"),
          "PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
          " APAY_SEQ={PAYSEQ1001R100000001-1}"
          " APUB_NO=5000000001 ATICKET_KIND=01 APUB_AMT=50000 AUSE_AMT=30000 AEDITSTATUS=2"}},
        {"PR_DZM000_06",
         {pay("430", "350000", "AREFERENCE=5120000103"),
          "PR_DZM000_06 ACODE_TYPE=5120000103 AID_CODE=5120000103 AIPGUM_DATE={T} ASEQ_NO=0"
          " AIPGUM_AMT=350000 AEDITSTATUS=2 AUPJANG_CODE=1001"}},
        {"PR_DZM000_07",
         {pay("211", "-10000", "").replace("ARAISE_GUBUN=30", "ARAISE_GUBUN=20"),
          "PR_DZM000_07 " + stay + " AREFUND_AMT=10000 ASEQ_NO1=0 AEDITSTATUS=2"}},
        {"PR_DZM000_20",
         {"PR_DZM000_20 ASALE_DATE={T} AUPJANG_CODE=1001 APOS_NO=01 ABILL_NO=60201 ASALE_YN=Y"
          " AAGREE_YN=Y AINDIVIDUAL_YN=Y ACARD_NO=01012345678 ATRACK_TWO=R100000001"
          " AAGREE_AMT=10000 AAGREE_NO=C0000001 AAGREE_DATE={T}"}},
        {"PR_DCI020_01",
         {"PR_DCI020_01 " + stay +
          " ASEQ_NO={LINE+1001R100000001-1} AMENU_CODE=D3004 AMENU_ITEM1=0 AMENU_ITEM2=1"
          " AMENU_ITEM3=0 AMENU_ITEM4=0 AMENU_ITEM5=0 AUNIT_AMT=100000 AMENU_CNT=1 ASALE_AMT=100000"
          " ANET_AMT=90909 AVAT_AMT=9091 ASVC_AMT=0 ADONG_GUBUN=60 AEDITSTATUS=2"}},
        {"PR_DCI020_11",
         {"PR_DCI020_11 " + stay +
          " ASEQ_NO=1 AFIXTURE_GUBUN=16 AFIXTURE_CODE=0001 AUNIT_AMT=2000"
          " AMENU_CNT=1 ASALE_AMT=2000 ANET_AMT=1818 AVAT_AMT=182 ASVC_AMT=0"}},
        {"PR_DCI020_12",
         {"PR_DCI020_01 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
          " ASEQ_NO={LINE+1004R400000001-1}"
          " AMENU_CODE=D3002 AMENU_ITEM1=0 AMENU_ITEM2=1 AMENU_ITEM3=0 AMENU_ITEM4=0 AMENU_ITEM5=0"
          " AUNIT_AMT=6600 AMENU_CNT=1 ASALE_AMT=6600 ANET_AMT=6000 AVAT_AMT=600 ASVC_AMT=0"
          " ADONG_GUBUN=60 AEDITSTATUS=2",
          "PR_DCI020_12 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
          " ASEQ_NO={LINE1004R400000001-1}"
          " ALAUN_SVC_GUBUN=01 ACUSTOMER_GUBUN=01 ALAUN_SVC_MENU=0001 AUNIT_AMT=6600 AMENU_CNT=1"
          " ASALE_AMT=6600 ANET_AMT=6000 AVAT_AMT=600 ASVC_AMT=0"}},
        {"PR_DCI030_01",
         {"PR_DCI030_01 ATASK_DATE={T} AFROM_UPJANG=1001 AFROM_RSV=R100000001 AFROM_MANAGE=1"
          " AFROM_TASK_DATE={T} AFROM_SEQ=1 ATO_UPJANG=1001 ATO_RSV=R100000002 ATO_MANAGE=1"
          " ATRANS_REASON=x"}},
        {"PR_DCI030_02",
         {"PR_DCI030_02 ATASK_DATE={T1004} AFROM_UPJANG=1004 AFROM_RSV=R400000001 AFROM_MANAGE=1"
          " AFROM_TASK_DATE={T1004-1} AFROM_SEQ=1 ATO_UPJANG=1004 ATO_RSV=R400000002 ATO_MANAGE=1"
          " ARAISE_UPJANG_CODE=3001 ATRANS_REASON=x"}},
        {"PR_DCH030_01",
         {"PR_DCH030_01 ATASK_DATE={T} ADONG_GUBUN=60 AFROM_UPJANG=1001 AFROM_RSV=R100000001"
          " AFROM_MANAGE=1 ATO_UPJANG=1001 ATO_RSV=R100000002 ATO_MANAGE=1 ATRANS_AMT=10000"
          " ATRANS_REASON=x"}},
        {"PR_DCH030_02",
         {"PR_DCH030_02 ATASK_DATE={T} ADONG_GUBUN=60 AFROM_UPJANG=1001 AFROM_RSV=R100000001"
          " AFROM_MANAGE=1 ATO_UPJANG=1004 ATO_RSV=R400000001 ATO_MANAGE=1 ATRANS_AMT=10000"
          " ATRANS_REASON=x"}},
        // the package sale beside the restaurant's meal posted to the room today (initTestCase)
        {"PR_DCH022_01",
         {"PR_DCH022_01 AUPJANG_CODE=1004 ARSV_NO=R400000002 AMANAGE_NO=1 ATASK_DATE={T1004} ASEQ_NO=9"
          " AFNB_UPJANG_CODE=3001 ASALE_AMT=5000 AEDITSTATUS=2"}},
        {"PR_DAI010_02",
         {"PR_DAI010_02 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000002 AMANAGE_NO=1"
          " ACHECKIN_TYPE=0 AMENU_CODE=D1001 AMENU_ITEM1=S1 AMENU_ITEM2=402 AMENU_ITEM3=DX"
          " AMENU_ITEM4=01 AMENU_ITEM5=1 AMOM_OVER_YN=N ASTANDARD_AMT=150000 AHALIN_RATE=0"
          " AUNIT_AMT=150000 AFNB_AMT=0"}},
        {"PR_DAH140_01",
         {"PR_DAH140_01 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000002 AMANAGE_NO=1"
          " ACOUPON_NO=FC26000001 AEDITSTATUS=1"}},
        {"PR_DAH150_02",
         {"PR_DAH150_02 ARSV_NO=9940000101 ASEQ_NO=2 AUPJANG_CODE=1002 ATASK_DATE={T1002}"
          " ACOUPON_NO=PC26000012 AEDITSTATUS=1"}},
        {"PR_DAH170_05",
         {"PR_DAH170_05 AUPJANG_CODE=5002 ACNT=2 AFROM_DATE={T} ATO_DATE={T+1} AGUEST_NAME=홍길동"
          " AMOBILE_NO=01012345678 ARSV_NO=9900034001"}},
        {"PR_DAH080_01",
         {"PR_DAI020_11 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=1"
          " ATASK_REASON=고객변심",
          "PR_DAH080_01 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=1"}},
        {"PR_DAI020_01",
         {"PR_DAI020_01 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1"
          " ACHECKOUT_DATE={T+1} AROOM_NO=60201 AGUEST_NAME=홍길동 AORI_ROW={ROW1001R100000001-1}"}},
        {"PR_DAI020_12",
         {"PR_DAI020_12 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1"
          " AROOM_NO=60204 AGUEST_NAME=홍동생 ADONG_GUBUN=60"}},
        {"PR_DAI020_11",
         {"PR_DAI020_11 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=1"
          " ATASK_REASON=고객변심"}},
        {"PR_DHI010_01",
         {"PR_DHI010_01 ATASK_DATE={T} AUPJANG_CODE=1001 AROOM_NO=60201 AFIXTURE_GUBUN=11"
          " AFIXTURE_CODE=0001 ASEQ_NO=1 AFIXTURE_CNT=2 AMAID_NO=0001 AEDITSTATUS=2"}},
        {"PR_DHI020_01",
         {"PR_DHI020_01 ATASK_DATE={T} AUPJANG_CODE=1001 ALOSS_GUBUN=02 AFIXTURE_GUBUN=11"
          " AFIXTURE_CODE=0001 ASEQ_NO=1 AFIXTURE_CNT=2 ADONG_GUBUN=60 AINSERT_EMP_NO=90005"
          " AEDITSTATUS=2"}},
        {"PR_DXI010_01",
         {"PR_DXI010_01 AUPJANG_CODE=1001 ADEPOSIT_WINDOW_SW=N ARVIEW_FORCASTING_USE_YN=N"
          " AMEMBERSHIP_HOTEL=N"}},
        // the check-out of a stay whose balance the cash line before it settles, and its
        // reversal on the same business date
        {"PR_DCI010_01",
         {pay("110", "{BAL1001R100000001-1}", ""),
          "PR_DCI010_01 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 AREMARKS=고객요청"}},
        {"PR_DCI050_01",
         {pay("110", "{BAL1001R100000001-1}", ""),
          "PR_DCI010_01 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 AREMARKS=고객요청",
          "PR_DCI050_01 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 AREMARKS=재입실"}},
        // the bill rebuilt, and a line of it kept off the receipt
        {"PR_DCH010_01", {"PR_DCH010_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1"}},
        {"PR_DCH010_02",
         {"PR_DCH010_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1",
          "PR_DCH010_02 ATASK_GUBUN=1 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
          " ASEQ_NO=1 ASEQ_NO1=0"}},
        // a walk-in's check-in into a vacant room, and the rates of its nights its save writes
        // after it
        {"PR_DAI010_01",
         {"PR_DAI010_01 AUPJANG_CODE=1001 ARSV_NO=9900097701 ACHECKIN_DATE={T} ACHECKOUT_DATE={T+2}"
          " AROOM_NO=60210 AGUEST_NAME=홍길동 AGUEST_TYPE=402 ATAX_YN=Y ACHECKIN_TYPE=3 ANATION_CODE=KR"
          " ADONG_GUBUN=60",
          "then PR_DAI010_02 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=9900097701 AMANAGE_NO=1"
          " ACHECKIN_TYPE=3 AMENU_CODE=D1001 AMENU_ITEM1=S1 AMENU_ITEM2=402 AMENU_ITEM3=TW AMENU_ITEM4=01"
          " AMENU_ITEM5=1 AMOM_OVER_YN=N ASTANDARD_AMT=220000 AHALIN_RATE=0 AUNIT_AMT=220000 AFNB_AMT=0",
          "then PR_DAI010_02 ATASK_DATE={T+1} AUPJANG_CODE=1001 ARSV_NO=9900097701 AMANAGE_NO=1"
          " ACHECKIN_TYPE=3 AMENU_CODE=D1001 AMENU_ITEM1=S1 AMENU_ITEM2=402 AMENU_ITEM3=TW AMENU_ITEM4=01"
          " AMENU_ITEM5=1 AMOM_OVER_YN=N ASTANDARD_AMT=220000 AHALIN_RATE=0 AUNIT_AMT=220000 AFNB_AMT=0"}},
        // a reservation's change of nights
        {"PR_CAI010_22",
         {"PR_CAI010_22 AUPJANG_CODE=1001 ARSV_NO=9900070101 AROOM_TYPE=DX ACHECKIN_DATE={T}"
          " ACHECKOUT_DATE={T+3} AROOM_CNT=1 AEDITSTATUS=1"}},
        // the registration's remarks; the related rooms' main room, a stay joining and
        // leaving a group
        {"PR_DAH120_01", {"PR_DAH120_01 ARSV_NO=R100000001 AMANAGE_NO=1 AREMARKS=늦은도착"}},
        {"PR_DAH050_01",
         {"PR_DAH050_01 AMASTER_NO=M100000001 AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=2"
          " AROOM_NO=60303 AORI_MAIN_UPJANG_CODE=1001 AORI_MAIN_RSV_NO=R100000003 AORI_MAIN_MANAGE_NO=1"
          " ATRANS_YN=N"}},
        {"PR_DAI030_01",
         {"PR_DAI030_01 AMASTER_NO=M100000001 AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=2"
          " AROOM_NO=60303"}},
        {"PR_DAI030_02",
         {"PR_DAI030_02 ANEW_MASTER_NO=M100000001 AOLD_MASTER_NO=R100000001-1 AUPJANG_CODE=1001"
          " ARSV_NO=R100000001 AMANAGE_NO=1"
          " AMAIN_UPJANG_CODE=1001 AMAIN_RSV_NO=R100000003 AMAIN_MANAGE_NO=1 ATASK_DATE={T} ATRANS_YN=N"}},
        {"PR_DAI030_03",
         {"PR_DAI030_03 AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=2 AMASTER_NO=M100000001"
          " AMAIN_UPJANG_CODE=1001 AMAIN_RSV_NO=R100000003 AMAIN_MANAGE_NO=1 ATASK_DATE={T} ATRANS_YN=N"}},
        // the numbers drawn: a group's master number, a reservation number, card-payment
        // sequences
        {"PR_ZX040MS_D", {"PR_ZX040MS_D"}},
        {"PR_CAI010_99", {"PR_CAI010_99"}},
        {"PR_DZM000_93", {"PR_DZM000_93 AUPJANG_CODE=1001"}},
        {"PR_DZM000_94", {"PR_DZM000_94 APAY_CODE=120 ASALE_DATE={T} AUPJANG_CODE=1001 APOS_NO=01"}},
        {"PR_DEI020_02", upTo("PR_DEI020_02")},
        {"PR_DEI020_03", upTo("PR_DEI020_03")},
        {"PR_DEI020_04", upTo("PR_DEI020_04")},
        // the sauna's day is the day close of its place (1002)
        {"PR_DEI020_07", upToAt("1002", "PR_DEI020_06") << "PR_DEI020_07 ATASK_DATE={T1002}"},
        {"PR_DEI020_08", upTo("PR_DEI020_08")},
        {"PR_DEI020_09", upTo("PR_DEI020_09")},
        {"PR_DEI010_11", night("1001").mid(0, 3)},
        {"PR_DEI010_02", upTo("PR_DEI010_02")},
        {"PR_DEI010_01",
         {night("1001").first(),
          "PR_DEI010_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
          " AAUTO_RAISE_YN=Y ADONG_GUBUN=60"}},
        {"PR_DEI020_05", upTo("PR_DEI020_05")},
        {"PR_DEI020_06", upTo("PR_DEI020_06")},
        {"PR_DEI020_11", upTo("PR_DEI020_11")},
        {"PR_DEI030_02", upTo("PR_DEI030_02")},
        {"PR_DEI030_03", upTo("PR_DEI030_03")},
        {"PR_DEI030_11", upTo("PR_DEI030_11")},
        {"NIGHT1001", night(QStringLiteral("1001"))},
    };
    // Every upTo entry above ran its own night build while the initializer was built; later calls
    // only return this object.
    return calls;
}

// Splits an entry from validCallTable into the parts ValidSteps declares.
ValidSteps splitSteps(const QStringList &steps)
{
    // For an empty list this is -1, the loop is skipped, and all three parts come back empty.
    qsizetype i = steps.size() - 1;
    // Walks back over the trailing "then " lines but never past index 0. For PR_DAI010_01 (three
    // lines, the last two marked), i goes 2, 1, 0: before is empty, own is the check-in line,
    // after is the two rate lines.
    while (i > 0 && steps[i].startsWith(QLatin1String("then ")))
        --i;
    // value(i) gives an empty string instead of failing when i is -1. Only after is stripped of
    // its marks; before keeps its lines as they are.
    return {steps.mid(0, i), steps.value(i), plainSteps(steps.mid(i + 1))};
}

// Taking the list by value lets the copy be edited and returned while the caller's list stays as
// it was.
QStringList plainSteps(QStringList steps)
{
    // The reference edits the copy in place; mid(5) drops exactly the five characters of "then ",
    // and lines without the mark are kept unchanged.
    for (QString &s : steps)
        if (s.startsWith(QLatin1String("then ")))
            s = s.mid(5);
    return steps;
}
