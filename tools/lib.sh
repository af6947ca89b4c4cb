# Shared shell helpers of the project's commands. Source it; do not run it.
ROOM_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ROOM_BUILD=${ROOM_BUILD:-$ROOM_SRC/build}
# ROOM_JOBS: parallel compile jobs (default: every core).
PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
export ROOM_PGADMIN=${ROOM_PGADMIN:-roomadmin}
export ROOM_DB_USER=${ROOM_DB_USER:-tavo}
export ROOM_DB_PASSWORD=${ROOM_DB_PASSWORD:-tavo2026}
# Owns the tables and the procedures; cannot log in. The client runs the procedures with
# its rights and has none of its own to write with.
export ROOM_DB_OWNER=${ROOM_DB_OWNER:-${ROOM_DB_USER}_owner}
# The demo's messaging account (Main.ini [TAVOUMS]): a login of its own, never the
# workstations' role, so its password opens nothing of theirs.
export ROOM_UMS_USER=${ROOM_UMS_USER:-${ROOM_DB_USER}_ums}
export ROOM_UMS_PASSWORD=${ROOM_UMS_PASSWORD:-ums2026}

# The workstations stand in the resort's zone, as its server does (pg_start, db/init.sql):
# the program's today is the server's, whatever zone the machine running it is set to.
export TZ=Asia/Seoul

ROOM_T0=${ROOM_T0:-$(date +%s)}
# Each line carries the seconds since the command started, so a log shows its phases' times.
log() { printf '== [%4ds] %s\n' "$(( $(date +%s) - ROOM_T0 ))" "$*" >&2; }

# Debian packages the build, the server and the tests need: every library the link
# names (libxlsxwriter's -lz is zlib1g-dev's) and every program a test or a developer
# tool runs (pdftotext and pdfinfo read the printed reports back; python3 with xlrd and
# zipfile reads the spreadsheets; psql builds the databases).
room_packages() {
  echo build-essential cmake ninja-build ccache lld pkg-config \
       qt6-base-dev qt6-base-dev-tools libqt6sql6-psql qt6-tools-dev qt6-tools-dev-tools \
       libgl-dev libpq-dev zlib1g-dev postgresql-15 postgresql-client-15 postgresql-15-orafce \
       postgresql-contrib libjpeg-dev libxlsxwriter-dev libbenchmark-dev \
       fonts-nanum qt6-translations-l10n python3 python3-xlrd python3-xlwt poppler-utils iproute2 \
       libzip-dev libfreexl-dev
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

# The configuration the two commands share: line tables only, the suites' precompiled
# header, no benchmarks or galleries. The demo builds in the test command's folder with
# the same options, so whichever runs second finds the program built (and a clone whose
# twin ran the other command finds its objects in ccache).
ROOM_COMMAND_OPTIONS=(-DROOM_DEBUG_INFO=lines -DROOM_SUITE_PCH=ON -DROOM_BUILD_BENCH=OFF -DROOM_BUILD_GALLERY=OFF)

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

# Starts a private cluster in $1 (created when missing); sets PGHOST/PGPORT. Besides its
# socket folder it listens on a loopback address of its own (ROOM_PGTCPHOST, taken from
# the folder's name, so clusters of one machine share no address), where clients log in
# over TCP as workstations do, and the server sees their address.
pg_start() {
  local dir=$1 h
  export PGHOST=$dir PGPORT=${PGPORT:-5432}
  h=$(printf %s "$dir" | cksum | cut -d' ' -f1)
  export ROOM_PGTCPHOST=127.$((100 + h % 100)).$(((h >> 8) & 255)).$((1 + (h >> 16) % 254))
  if [ ! -f "$dir/data/PG_VERSION" ]; then
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    chmod 755 "$dir"
    as_pg "$PGBIN/initdb" -D "$dir/data" -U "$ROOM_PGADMIN" -E UTF8 --locale=C -A trust >/dev/null
    cat > /tmp/roompg_hba.$$ <<HBA
local all $ROOM_PGADMIN trust
local all all scram-sha-256
host all all 127.0.0.0/8 scram-sha-256
HBA
    as_pg cp /tmp/roompg_hba.$$ "$dir/data/pg_hba.conf" 2>/dev/null || cp /tmp/roompg_hba.$$ "$dir/data/pg_hba.conf"
    rm -f /tmp/roompg_hba.$$
  fi
  if ! grep -qs '^host all all 127.0.0.0/8' "$dir/data/pg_hba.conf"; then
    echo 'host all all 127.0.0.0/8 scram-sha-256' | as_pg tee -a "$dir/data/pg_hba.conf" >/dev/null
  fi
  if as_pg "$PGBIN/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then return 0; fi
  as_pg "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start \
    -o "-k $dir -p $PGPORT -c listen_addresses=$ROOM_PGTCPHOST -c max_connections=300 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c timezone=Asia/Seoul" >/dev/null
}

pg_stop() {
  local dir=$1
  [ -f "$dir/data/postmaster.pid" ] && as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1
  return 0
}

psql_admin() {
  psql -X -q -v ON_ERROR_STOP=1 -U "$ROOM_PGADMIN" "$@"
}
