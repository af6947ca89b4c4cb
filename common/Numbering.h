#pragma once

#include <QString>

// New keys before a save writes, and the amount helpers of the cashier screens. The
// numbers drawn by server procedures record the operator proven on the session, who must
// hold a program that draws them.

// Empty on any failure; what an empty number means is the caller's decision.
QString GetNewRsvNo();
QString GetNewMasterNo();
QString GetNextPaySeq();

// The management number of a registration and the sequence of a stay's line of a day
// (DC020MS, DC030MS, DC040MS) are drawn by the procedures that write them, under a lock
// the save holds: no workstation draws them on their own.

// Pay codes 120/125 card approvals, 140 golf, 150 group events (key: the event),
// 160 vouchers, 430 prepaid accounts (key: the member). "-1" when reading fails; the
// 120/125 sequence is empty on a date without card rows.
bool GetNextPaySeqByPayCode(const QString &payCode, const QString &saleDate, const QString &key,
                            QString &seq);

// False without a card number (outputs untouched). Only the first six digits are sent.
bool GetCardCompanyInfo(const QString &cardNo, QString &companyCode, QString &companyName, QString &issueCode,
                        QString &issueName, QString &joinNo);

// The stay's cash not yet covered by cash receipts; 0 when below 1.
qint64 GetCashPaidAmount(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                         const QString &posNo, const QString &billNo);
