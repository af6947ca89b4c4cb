# Shared shell helpers of the project's commands. Source it; do not run it.
ROOM_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ROOM_BUILD=${ROOM_BUILD:-$ROOM_SRC/build}
# ROOM_JOBS: parallel compile jobs (default: every core).
PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
export ROOM_PGADMIN=${ROOM_PGADMIN:-roomadmin}
# The workstations' group role: it holds every right the workstations have and logs in
# nowhere. Each workstation logs in as a role of its own, a member of it, named by its
# certificate (tools/workstation); the demo's and the suites' first workstation is
# ROOM_WS_USER, the suites' second ROOM_WS_OTHER.
export ROOM_DB_USER=${ROOM_DB_USER:-tavo}
export ROOM_WS_USER=${ROOM_WS_USER:-${ROOM_DB_USER}_w01}
export ROOM_WS_OTHER=${ROOM_WS_OTHER:-${ROOM_DB_USER}_w02}
# The password the launcher's hand-off reads from DWUpdate.ini: no server line asks a
# workstation for one, and its role has none.
export ROOM_DB_PASSWORD=${ROOM_DB_PASSWORD:-tavo2026}
# Owns the tables and the procedures; cannot log in. The client runs the procedures with
# its rights and has none of its own to write with.
export ROOM_DB_OWNER=${ROOM_DB_OWNER:-${ROOM_DB_USER}_owner}
# The messaging system's account (the reader of the message queue): a login of its own, never the
# workstations' role, so its password opens nothing of theirs.
export ROOM_UMS_USER=${ROOM_UMS_USER:-${ROOM_DB_USER}_ums}
export ROOM_UMS_PASSWORD=${ROOM_UMS_PASSWORD:-ums2026}

# The workstations stand in the resort's zone, as its server does (pg_start, db/init.sql):
# the program's today is the server's, whatever zone the machine running it is set to.
export TZ=Asia/Seoul

# (bash's own clock: a run at another moment shifts the clock of the programs it starts, not this one's)
ROOM_T0=${ROOM_T0:-$EPOCHSECONDS}
# Each line carries the seconds since the command started, so a log shows its phases' times.
log() { printf '== [%4ds] %s\n' "$(( EPOCHSECONDS - ROOM_T0 ))" "$*" >&2; }

# clock_at WHEN: the wall clock of every program started after it reads WHEN (in the
# resort's zone, date(1)'s forms: "2026-12-31 22:30") and runs on from there; the monotonic
# clocks keep real time. The library is built with the tools (tools/clockshift.cpp).
clock_at() {
  local when=$1 target
  target=$(date -d "$1" +%s) || { echo "not a moment: $when" >&2; return 2; }
  export ROOM_CLOCK_OFFSET=$(( target - EPOCHSECONDS ))
  export LD_PRELOAD=$ROOM_BUILD/lib/roomclock.so${LD_PRELOAD:+:$LD_PRELOAD}
}

# Debian packages the build, the server and the tests need: every library the link
# names (libxlsxwriter's -lz is zlib1g-dev's) and every program a test or a developer
# tool runs (pdftotext and pdfinfo read the printed reports back; python3 with xlrd and
# zipfile reads the spreadsheets; psql builds the databases; openssl makes the private
# clusters' certificates; clang-format checks the tree's layout).
room_packages() {
  echo build-essential cmake ninja-build ccache lld pkg-config \
       qt6-base-dev qt6-base-dev-tools libqt6sql6-psql qt6-tools-dev qt6-tools-dev-tools \
       libgl-dev libpq-dev zlib1g-dev postgresql-15 postgresql-client-15 postgresql-15-orafce \
       postgresql-contrib libjpeg-dev libxlsxwriter-dev libbenchmark-dev \
       fonts-nanum qt6-translations-l10n python3 python3-xlrd python3-xlwt poppler-utils iproute2 \
       libzip-dev libfreexl-dev openssl clang-format
}

install_deps() {
  local missing=() p
  for p in $(room_packages) "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The configuration the two commands share: line tables only, the first level of
# optimisation, the suites' precompiled header, no benchmarks or galleries. The demo
# builds in the test command's folder with the same options, so whichever runs second
# finds the program built (and a clone whose twin ran the other command finds its
# objects in ccache).
ROOM_COMMAND_OPTIONS=(-DROOM_DEBUG_INFO=lines -DROOM_OPTIMIZATION=basic -DROOM_SUITE_PCH=ON -DROOM_BUILD_BENCH=OFF -DROOM_BUILD_GALLERY=OFF)

# Whether the build folder is configured with every -DNAME=VALUE given: its cache holds
# each name with that value. (A changed CMakeLists.txt needs no new configuration here:
# the build runs it again by itself.)
configured_as() {
  local cache=$ROOM_BUILD/CMakeCache.txt opt name have
  [ -f "$ROOM_BUILD/build.ninja" ] && [ -f "$cache" ] || return 1
  for opt in "$@"; do
    case $opt in -D*=*) ;; *) return 1 ;; esac
    name=${opt#-D}; name=${name%%=*}; name=${name%%:*}
    have=$(awk -v n="$name" 'index($0, n ":") == 1 { sub(/^[^=]*=/, ""); print; exit }' "$cache")
    [ "$have" = "${opt#*=}" ] || return 1
  done
}

# build_all [-DOPTION=VALUE ...]: configures (when the folder is new or its cache holds
# other values of the options) and builds. tools/bench turns the benchmarks on.
# ROOM_BUILD_TYPE picks the configuration; ROOM_TARGETS, when set, names the only
# targets built.
build_all() {
  local jobs; jobs=${ROOM_JOBS:-$(nproc)}
  local options=(-DCMAKE_BUILD_TYPE=${ROOM_BUILD_TYPE:-RelWithDebInfo} "$@")
  if ! configured_as "${options[@]}"; then
    log "configuring"
    cmake -S "$ROOM_SRC" -B "$ROOM_BUILD" -G Ninja "${options[@]}" >/dev/null
  fi
  log "building with $jobs jobs"
  local targets=()
  [ -n "${ROOM_TARGETS:-}" ] && targets=(--target $ROOM_TARGETS)
  cmake --build "$ROOM_BUILD" -j "$jobs" "${targets[@]}"
  log "built"
}

# Runs a server binary as the postgres user when we are root (the server refuses root).
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# server_file FILE TEXT: the server's file FILE holds TEXT (and a line break), written as
# the server's account (the commands may run as root) or, where that cannot write it, as
# ours. Straight into the file, with no file of ours between: servers started at once
# (tools/test-year's workers) each write their own, and none can take another's away.
server_file() {
  printf '%s\n' "$2" | as_pg tee "$1" >/dev/null 2>&1 || printf '%s\n' "$2" > "$1"
}

# openssl_dated ARGS...: openssl with the clock two years back when the build's clock
# library is there, so the certificates it makes hold from then: a run whose clock stands
# before the moment they were made (tools/test --at, tools/test-year from today's morning)
# still finds them valid.
openssl_dated() {
  local lib=$ROOM_BUILD/lib/roomclock.so
  if [ -f "$lib" ]; then
    LD_PRELOAD=$lib ROOM_CLOCK_OFFSET=$((-2 * 366 * 86400)) openssl "$@"
  else
    openssl "$@"
  fi
}

# The private cluster's certificates in $1/tls: a certificate authority of its own
# (root.crt, what a workstation trusts; its key is thrown away once it signed, so nothing
# else is ever signed by it) and the server's key and certificate for its TCP address
# ($2); and the workstations' authority (client-ca.crt, what the server trusts, and its
# key client-ca.key, readable by whoever runs the suites and the demo only), which signs
# each workstation's certificate as tools/workstation adds it (tls/ws/NAME.crt and .key).
# Made once; made again when the address is not the certificate's.
pg_tls() {
  local dir=$1 host=$2 t=$1/tls
  if [ -f "$t/server.key" ] && [ -f "$t/root.crt" ] && [ -f "$t/client-ca.crt" ] && [ -f "$t/client-ca.key" ] \
     && openssl x509 -in "$t/server.crt" -noout -ext subjectAltName 2>/dev/null | grep -qx " *IP Address:$host"; then
    return 0
  fi
  local work; work=$(mktemp -d)
  local ec=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -sha256)
  local ca_ext=(-addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign")
  openssl_dated req -x509 -new -nodes "${ec[@]}" -days 3650 -subj "/CN=room private cluster CA" "${ca_ext[@]}" \
    -keyout "$work/ca.key" -out "$work/root.crt" 2>/dev/null
  openssl req -new -nodes "${ec[@]}" -subj "/CN=$host" -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
  printf 'subjectAltName=IP:%s\nbasicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n' \
    "$host" > "$work/server.ext"
  openssl_dated x509 -req -sha256 -days 3650 -in "$work/server.csr" -CA "$work/root.crt" -CAkey "$work/ca.key" \
    -CAcreateserial -extfile "$work/server.ext" -out "$work/server.crt" 2>/dev/null
  openssl_dated req -x509 -new -nodes "${ec[@]}" -days 3650 -subj "/CN=room private cluster workstations CA" "${ca_ext[@]}" \
    -keyout "$work/client-ca.key" -out "$work/client-ca.crt" 2>/dev/null
  rm -rf "$t"
  mkdir -p "$t"
  cp "$work/root.crt" "$work/server.crt" "$work/server.key" "$work/client-ca.crt" "$work/client-ca.key" "$t/"
  rm -rf "$work"
  chmod 755 "$t"
  chmod 644 "$t/root.crt" "$t/server.crt" "$t/client-ca.crt"
  chmod 600 "$t/server.key" "$t/client-ca.key"
  # the server's files are the server's; the workstations' authority stays with whoever
  # adds the workstations (libpq refuses a workstation's key others may read)
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$t" "$t/root.crt" "$t/server.crt" "$t/server.key" "$t/client-ca.crt"
  fi
  [ -s "$t/client-ca.key" ] && [ -s "$t/server.crt" ]
}

# The bound of one backend's memory in the private clusters (its address space, in MB):
# past it an allocation fails, and with it the statement that asked ("out of memory"),
# never the server. A site bounds its server the same way (docs/server.md).
ROOM_PG_BACKEND_MEMORY=${ROOM_PG_BACKEND_MEMORY:-1536}

# Starts a private cluster in $1 (created when missing); sets PGHOST/PGPORT. Besides its
# socket folder it listens on a loopback address of its own (ROOM_PGTCPHOST, taken from
# the folder's name, so clusters of one machine share no address), where clients log in
# over TCP as workstations do, and the server sees their address. TCP sessions are
# encrypted or refused: the server runs TLS with the certificates of pg_tls, and
# ROOM_PGROOTCERT names the root certificate a workstation verifies it with
# (sslmode=verify-full, the program's own). ROOM_PGCLIENTCERT and ROOM_PGCLIENTKEY name
# the certificate of the workstation ROOM_WS_USER (made by tools/workstation).
pg_start() {
  local dir=$1 h
  export PGHOST=$dir PGPORT=${PGPORT:-5432}
  h=$(printf %s "$dir" | cksum | cut -d' ' -f1)
  export ROOM_PGTCPHOST=127.$((100 + h % 100)).$(((h >> 8) & 255)).$((1 + (h >> 16) % 254))
  export ROOM_PGROOTCERT=$dir/tls/root.crt
  if [ ! -f "$dir/data/PG_VERSION" ]; then
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    chmod 755 "$dir"
    as_pg "$PGBIN/initdb" -D "$dir/data" -U "$ROOM_PGADMIN" -E UTF8 --locale=C -A trust >/dev/null
  fi
  pg_tls "$dir" "$ROOM_PGTCPHOST"
  export ROOM_WS_CA=$dir/tls
  export ROOM_PGCLIENTCERT=$dir/tls/ws/$ROOM_WS_USER.crt ROOM_PGCLIENTKEY=$dir/tls/ws/$ROOM_WS_USER.key
  # The administrator on the server's socket without a password. The workstations (the
  # members of the group role) by no password at all: over TCP by the workstation's
  # certificate (signed by the workstations' authority, its common name mapped to its
  # role, pg_ident.conf, by tools/workstation), on this machine's socket as the account
  # running the suites and the demo; so a password a workstation gives itself opens and
  # closes nothing. Everyone else with a password; over TCP only in TLS.
  local hba ident
  hba=$(printf '%s\n' "local all $ROOM_PGADMIN trust" "local all +$ROOM_DB_USER peer map=room_local" \
    "local all all scram-sha-256" "hostssl all +$ROOM_DB_USER 127.0.0.0/8 cert map=room_ws" \
    "hostssl all all 127.0.0.0/8 scram-sha-256" "hostnossl all all all reject")
  # the map's lines are the workstations' (tools/workstation); a shared login's of an older
  # cluster go
  ident=$(grep -Ev "^(room_local|room_ws) [^ ]+ $ROOM_DB_USER\$" "$dir/data/pg_ident.conf" 2>/dev/null || true)
  if [ "$(cat "$dir/data/pg_hba.conf" 2>/dev/null)" != "$hba" ] || [ "$(cat "$dir/data/pg_ident.conf" 2>/dev/null)" != "$ident" ]; then
    server_file "$dir/data/pg_hba.conf" "$hba" && server_file "$dir/data/pg_ident.conf" "$ident" \
      || { echo "pg_start: the server's log-in rules could not be written in $dir/data" >&2; return 1; }
    as_pg "$PGBIN/pg_ctl" -D "$dir/data" reload >/dev/null 2>&1 || true
  fi
  # Before a log-in: a connection that stalls in the TLS handshake or the password
  # exchange holds its slot 10 s at most, the server listens on its own address only, and
  # the administrator (the watchdog's account) keeps slots of his own.
  local before_login=(-c authentication_timeout=10s -c superuser_reserved_connections=5)
  local memory_kb=$((ROOM_PG_BACKEND_MEMORY * 1024))
  if as_pg "$PGBIN/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
    # one started before TLS, before it knew the workstations' authority, the bounds before
    # a log-in or its memory's, starts again
    [ "$(psql_admin -d postgres -tAc "SELECT current_setting('ssl') || ' ' || current_setting('ssl_ca_file') || ' ' || current_setting('authentication_timeout')" 2>/dev/null)" \
      = "on $dir/tls/client-ca.crt 10s" ] \
      && grep -q "^Max address space *$((memory_kb * 1024)) " "/proc/$(head -1 "$dir/data/postmaster.pid")/limits" 2>/dev/null \
      && return 0
    as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
  fi
  as_pg bash -c 'ulimit -v "$1" && shift && exec "$@"' bound "$memory_kb" \
    "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start \
    -o "-k $dir -p $PGPORT -c listen_addresses=$ROOM_PGTCPHOST -c max_connections=300 ${before_login[*]} -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c timezone=Asia/Seoul -c ssl=on -c ssl_cert_file=$dir/tls/server.crt -c ssl_key_file=$dir/tls/server.key -c ssl_ca_file=$dir/tls/client-ca.crt" >/dev/null
}

# test_template [tools/db-setup options]: the suites' template database on the running
# private server, from db/ with the demo and tests/db, and what the suites read of it
# (ROOM_TEMPLATE, the state of an untouched copy, the server) in the environment.
test_template() {
  export ROOM_TEMPLATE=room_tmpl
  "$ROOM_SRC/tools/db-setup" "$ROOM_TEMPLATE" --demo --extra "$ROOM_SRC/tests/db" "$@" >/dev/null
  # the suites' two workstations, each a role of its own: the first for every workstation of
  # the suites (over the network and on this machine's socket), the second for what one
  # workstation must not change of another's
  "$ROOM_SRC/tools/workstation" add "$ROOM_WS_USER" --sessions 120 --local-account "$(id -un)" >/dev/null
  "$ROOM_SRC/tools/workstation" add "$ROOM_WS_OTHER" --sessions 15 --local-account "$(id -un)" >/dev/null
  psql_admin -d postgres -c "ALTER DATABASE $ROOM_TEMPLATE WITH IS_TEMPLATE true ALLOW_CONNECTIONS false" >/dev/null
  # the state of an untouched copy, read once here for every suite's check of a copy it takes again
  psql_admin -d postgres -c "CREATE DATABASE ${ROOM_TEMPLATE}_probe TEMPLATE $ROOM_TEMPLATE" >/dev/null
  ROOM_TEMPLATE_STATE=$(psql_admin -d "${ROOM_TEMPLATE}_probe" -Atc "SELECT test_db_sequences()")
  export ROOM_TEMPLATE_STATE
  psql_admin -d postgres -c "DROP DATABASE ${ROOM_TEMPLATE}_probe" >/dev/null
  export ROOM_PGHOST=$PGHOST ROOM_PGPORT=$PGPORT ROOM_BIN=$ROOM_BUILD/bin
}

pg_stop() {
  local dir=$1
  [ -f "$dir/data/postmaster.pid" ] && as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1
  return 0
}

psql_admin() {
  psql -X -q -v ON_ERROR_STOP=1 -U "$ROOM_PGADMIN" "$@"
}
