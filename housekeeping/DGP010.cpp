/*
 * Builds two landscape room-attendant log sheets that print one row per room of a place, most of
 * their columns printing empty. Each constructor sets the title, lays out the column boxes and
 * starts a new page when FLOOR changes. Load must then be called to set and open the query that
 * feeds the boxes. TfrmDGP010 takes its filters from a hash of parameters and prints status names,
 * while TfrmDGP011 takes a place, dong and floor and adds check-in and check-out times.
 */
#include "DGP010.h"

#include "HkPrint.h"

#include <QDateTime>

TfrmDGP010::TfrmDGP010(QObject *parent) : TfrmDZP002(QStringLiteral("frmDGP010"), parent)
{
    qrlTitle->setCaption(QStringLiteral("객실 정비원 일지"));
    SetOrientation(QPageLayout::Landscape);
    // Boxes bound to BLANK read the query's null column, so they print as empty cells.
    LayOutSheet(*this, {SheetBox("", "객실번호", "ROOM_NO", 48),
                        SheetBox("", "유형", "ROOM_TYPE", 32),
                        SheetBox("", "객실 상태", "ROOM_STAT_NAME", 48),
                        SheetBox("", "청소 상태", "CLEAN_STAT", 38),
                        SheetBox("정비시간", "시작", "BLANK", 36),
                        SheetBox("정비시간", "완료", "BLANK", 36),
                        SheetBox("린넨 교체량", "시트 (S)", "BLANK", 38),
                        SheetBox("린넨 교체량", "시트 (D)", "BLANK", 38),
                        SheetBox("린넨 교체량", "P/C 양실", "BLANK", 38),
                        SheetBox("린넨 교체량", "P/C 한실", "BLANK", 38),
                        SheetBox("린넨 교체량", "베스 타올", "BLANK", 38),
                        SheetBox("린넨 교체량", "훼이스 타올", "BLANK", 44),
                        SheetBox("린넨 교체량", "이불 카바", "BLANK", 38),
                        SheetBox("린넨 교체량", "요카바", "BLANK", 36),
                        SheetBox("소모품 교체량", "화장지", "BLANK", 36),
                        SheetBox("소모품 교체량", "비누", "BLANK", 32),
                        SheetBox("소모품 교체량", "수세미", "BLANK", 36),
                        SheetBox("소모품 교체량", "행주", "BLANK", 32),
                        SheetBox("소모품 교체량", "고무 장갑", "BLANK", 40),
                        SheetBox("객 실 점 검 현 황", "(고장사항, 습득물, 특이사항)", "BLANK", 130)});
    // FLOOR is the third character of ROOM_NO in the query, e.g. room 01203 gives dong 01 and
    // floor 2; rows come ordered by ROOM_NO.
    NewPageOn(*this, QStringLiteral("FLOOR"));
}

void TfrmDGP010::Load(const QHash<QString, QString> &binds)
{
    // Every filter is a LIKE, and the binds are used as given, so any wildcard must already be in
    // their values.
    qryQuery.setSql(QStringLiteral(
        "SELECT SUBSTR(ROOM_NO, 1, 2) AS DONG, SUBSTR(ROOM_NO, 3, 1) AS FLOOR, ROOM_NO, ROOM_TYPE, CLEAN_STAT,"
        "       FN_GET_CODE_NAME(:AROOM_STAT, ROOM_STAT) AS ROOM_STAT_NAME, CAST(NULL AS TEXT) AS BLANK"
        "  FROM DZ020MS"
        " WHERE UPJANG_CODE = :AUPJANG_CODE AND SUBSTR(ROOM_NO, 1, 2) LIKE :ADONG"
        "   AND SUBSTR(ROOM_NO, 3, 1) LIKE :AFLOOR AND ROOM_TYPE LIKE :AROOM_TYPE_CODE"
        "   AND ROOM_VIEW LIKE :AROOM_VIEW_CODE AND ROOM_STAT LIKE :AROOM_STAT_CODE"
        "   AND CLEAN_STAT LIKE :ACLEAN_STAT_CODE"
        " ORDER BY ROOM_NO"));
    // AROOM_STAT is the first argument of FN_GET_CODE_NAME, fixed to DA003; the loop skips it so
    // the binds cannot replace it.
    qryQuery.bind(u"AROOM_STAT", QStringLiteral("DA003"));
    // before any search no parameter is bound: NULLs match no room
    for (const QString &name : qryQuery.paramNames())
        if (name != QLatin1String("AROOM_STAT"))
            qryQuery.bind(name, binds.value(name));
    cdsQuery.open();
}

TfrmDGP011::TfrmDGP011(QObject *parent) : TfrmDZP002(QStringLiteral("frmDGP011"), parent)
{
    qrlTitle->setCaption(QStringLiteral("객실 정비원 일지"));
    SetOrientation(QPageLayout::Landscape);
    // The time stamp is taken when the report object is constructed, not when Load runs.
    qrlSearchDuration->setCaption(QStringLiteral("Date : ") +
                                  TQRLabel::now().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    LayOutSheet(*this, {SheetBox("", "객실번호", "ROOM_NO", 44),
                        SheetBox("", "유형", "ROOM_TYPE", 30),
                        SheetBox("객실상태", "상태", "ROOM_STAT", 30),
                        SheetBox("객실상태", "입실 시간", "CI_TIME", 40),
                        SheetBox("객실상태", "퇴실 시간", "CO_TIME", 40),
                        SheetBox("정비시간", "시작", "BLANK", 34),
                        SheetBox("정비시간", "완료", "BLANK", 34),
                        SheetBox("", "청소 상태", "CLEAN_STAT", 36),
                        SheetBox("린넨 교체량", "대 타올", "BLANK", 34),
                        SheetBox("린넨 교체량", "중 타올", "BLANK", 34),
                        SheetBox("린넨 교체량", "소 타올", "BLANK", 34),
                        SheetBox("린넨 교체량", "욕조 매트", "BLANK", 36),
                        SheetBox("린넨 교체량", "목욕 가운", "BLANK", 36),
                        SheetBox("린넨 교체량", "베게피 (대)", "BLANK", 40),
                        SheetBox("린넨 교체량", "베게피 (소)", "BLANK", 40),
                        SheetBox("린넨 교체량", "이불피 (대)", "BLANK", 40),
                        SheetBox("린넨 교체량", "이불피 (소)", "BLANK", 40),
                        SheetBox("린넨 교체량", "시트 (대)", "BLANK", 36),
                        SheetBox("린넨 교체량", "시트 (소)", "BLANK", 36),
                        SheetBox("", "미니바", "BLANK", 36),
                        SheetBox("객 실 점 검 현 황", "고장사항, 습득물, 특이사항", "BLANK", 110)});
    NewPageOn(*this, QStringLiteral("FLOOR"));
}

void TfrmDGP011::Load(const QString &upjang, const QString &dong, const QString &floor)
{
    // CI_TIME is the earliest I_DATE of the room's DA010MS rows with OUT_YN 'N'; CO_TIME is the
    // latest U_DATE of its rows with OUT_YN 'Y' whose CHECKOUT_DATE equals the place's TASK_DATE
    // in DZ010MS. Each is null when no row matches.
    qryQuery.setSql(QStringLiteral(
        "SELECT SUBSTR(A.ROOM_NO, 1, 2) AS DONG, SUBSTR(A.ROOM_NO, 3, 1) AS FLOOR, A.ROOM_NO, A.ROOM_TYPE,"
        "       A.ROOM_STAT, A.CLEAN_STAT,"
        "       (SELECT TO_CHAR(MIN(G.I_DATE), 'HH24:MI') FROM DA010MS G"
        "         WHERE G.UPJANG_CODE = A.UPJANG_CODE AND G.ROOM_NO = A.ROOM_NO AND G.OUT_YN = 'N') AS CI_TIME,"
        "       (SELECT TO_CHAR(MAX(G.U_DATE), 'HH24:MI') FROM DA010MS G, DZ010MS P"
        "         WHERE G.UPJANG_CODE = A.UPJANG_CODE AND G.ROOM_NO = A.ROOM_NO AND G.OUT_YN = 'Y'"
        "           AND P.UPJANG_CODE = A.UPJANG_CODE AND G.CHECKOUT_DATE = P.TASK_DATE) AS CO_TIME,"
        "       CAST(NULL AS TEXT) AS BLANK"
        "  FROM DZ020MS A"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND SUBSTR(A.ROOM_NO, 1, 2) LIKE :ADONG"
        "   AND SUBSTR(A.ROOM_NO, 3, 1) LIKE :AFLOOR"
        " ORDER BY A.ROOM_NO"));
    // Dong and floor get a trailing %, so an empty value matches every room, floor "3" matches
    // only floor 3 since FLOOR is one character, and a dong of "0" matches every dong starting
    // with 0.
    qryQuery.bind(u"AUPJANG_CODE", upjang).bind(u"ADONG", dong + u'%').bind(u"AFLOOR", floor + u'%');
    cdsQuery.open();
}
