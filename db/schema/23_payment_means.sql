-- The payment means: one row per pay code of the code table of payment means (Z0016),
-- the one place that says what a payment line of the code is. The writer of payment lines
-- (PR_DZM000_01 and the records beside it), the payment form, the deposit popup's
-- deletion, the payment adjustment and the books' audit all read it; a new pay code is a
-- new row.
--   LINE_CODE    the pay code the form's page of this code writes its line with (EasyCheck
--                is a card line, the deposit refund page writes the request's 211)
--   RAISE_KINDS  the raise kinds (DC003) a line of the code may stand under; none: the
--                code is a page only, no line of its own is written
--   SIGN         1 a payment, -1 money handed back (a refund)
--   BACKING      what must stand behind a live line of the code:
--                NONE     nothing (cash)
--                CARD     a card sale record (IA030MS 'Y') of this line and no other: its
--                         place, date and pay sequence, its amount, the stay's room
--                DEPOSIT  the reservation's deposit of the code paid in (CB010MS), not
--                         carried already by another line
--                CREDIT   a credit customer (KB010MS TRUST_YN 'Y') under contract on the date
--                EVENT    a group event of the line's place open on the date (FA010MS)
--                VOUCHER  its voucher use (KD030MS): a voucher the resort sold, not
--                         cancelled, within its validity and face, or another company's
--                LOCKER   its locker charge (HA090MS, HA030MS)
--                PREPAID  its prepaid-account use (VG090DT) of a company under contract
--                REQUEST  its refund request to the finance team (DC031MS)
--                REFUND   what the stay paid by the means it draws on (DRAWS_ON below)
--                VOUCHER, LOCKER, PREPAID and REQUEST are written beside the line in its
--                transaction (owed until then, DZM000_USE_DUE); CARD is checked at the
--                commit; the others as the line is written.
--   DRAWS_ON     of a refund (SIGN -1): the pay codes whose live lines pay for it: a refund
--                of the stay is bounded by the live lines of those codes, less every refund
--                drawing on one of them; a new refund kind names them on its own row
--   FUND_RAISE   of a refund: only lines under these raise kinds fund it (NULL: any)
--   CASH_YN      cash at the desk: a cash receipt declares it, net of cash handed back
--   ADJUST_YN    the payment adjustment of a closed date may move a settlement line to or
--                from this code
--   ADJUST_NAME  the name the adjustment's refusal lists an adjustable code by
--   NOTE_YN      the adjustment moving a line to this code asks for its note
--   REVERSE_YN   the deposit popup may delete a line of it (its ledger moves back with it)
CREATE TABLE IF NOT EXISTS DZM000_MEANS (
    PAY_CODE    VARCHAR(3)    PRIMARY KEY CHECK (PAY_CODE ~ '^[0-9]{3}$'),
    LINE_CODE   VARCHAR(3)    NOT NULL,
    RAISE_KINDS VARCHAR(2)[]  NOT NULL,
    SIGN        NUMERIC(1)    NOT NULL CHECK (SIGN IN (-1, 1)),
    BACKING     VARCHAR(10)   NOT NULL
                CHECK (BACKING IN ('NONE', 'CARD', 'DEPOSIT', 'CREDIT', 'EVENT', 'VOUCHER', 'LOCKER', 'PREPAID',
                                   'REQUEST', 'REFUND')),
    DRAWS_ON    VARCHAR(3)[]  NOT NULL DEFAULT '{}',
    FUND_RAISE  VARCHAR(2)[],
    CASH_YN     VARCHAR(1)    NOT NULL DEFAULT 'N' CHECK (CASH_YN IN ('Y', 'N')),
    ADJUST_YN   VARCHAR(1)    NOT NULL DEFAULT 'N' CHECK (ADJUST_YN IN ('Y', 'N')),
    ADJUST_NAME VARCHAR(20),
    NOTE_YN     VARCHAR(1)    NOT NULL DEFAULT 'N' CHECK (NOTE_YN IN ('Y', 'N')),
    REVERSE_YN  VARCHAR(1)    NOT NULL DEFAULT 'N' CHECK (REVERSE_YN IN ('Y', 'N')),
    REMARKS     VARCHAR(200)
);
-- a database made before: the funding named on the refund's row, the adjustment's columns
ALTER TABLE DZM000_MEANS ADD COLUMN IF NOT EXISTS DRAWS_ON VARCHAR(3)[] NOT NULL DEFAULT '{}';
-- what each refund drew on was said on its funders' rows (FUNDS): a site's own refund keeps it
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM information_schema.columns
                WHERE table_name = 'dzm000_means' AND column_name = 'funds') THEN
        EXECUTE 'UPDATE DZM000_MEANS M SET DRAWS_ON = ARRAY(SELECT F.PAY_CODE FROM DZM000_MEANS F'
                ' WHERE M.PAY_CODE = ANY (F.FUNDS) ORDER BY F.PAY_CODE) WHERE M.SIGN < 0';
    END IF;
END;
$$;
ALTER TABLE DZM000_MEANS DROP COLUMN IF EXISTS FUNDS;
ALTER TABLE DZM000_MEANS ADD COLUMN IF NOT EXISTS ADJUST_NAME VARCHAR(20);
ALTER TABLE DZM000_MEANS ADD COLUMN IF NOT EXISTS NOTE_YN VARCHAR(1) NOT NULL DEFAULT 'N'
    CHECK (NOTE_YN IN ('Y', 'N'));
