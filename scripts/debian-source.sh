# Sourced by the fetch scripts: takes source packages from Debian 13 without touching the system's apt state.

sourceSuite=trixie

# The mirror that this system takes Debian's main archive from. The second question is for a system whose package
# lists have been cleaned away.
debianMirror() {
    local targets=(apt-get indextargets --format '$(REPO_URI)') release
    release=$(source /etc/os-release && echo "${VERSION_CODENAME:-}")
    {
        "${targets[@]}" 'Origin: Debian' 'Label: Debian'
        "${targets[@]}" --no-release-info "Release: $release" 'Component: main'
    } | sed -n 1p
}

# downloadDebianSource PACKAGE FOLDER [APT OPTION...]: leaves the package's files in FOLDER, checked against the
# archive's signature.
downloadDebianSource() {
    local package=$1 folder=$2 state=$2/apt mirror
    mirror=$(debianMirror)
    if [[ -z $mirror ]]; then
        echo "apt knows no Debian mirror to fetch $package from. Run 'apt-get update' first." >&2
        return 1
    fi

    mkdir -p "$state"/{lists/partial,cache/archives/partial,parts}
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $sourceSuite main" \
        >"$state/sources.list"

    local apt=(apt-get -qq -o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/parts"
        -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o "APT::Sandbox::User=$(id -un)")

    echo "Fetching the source of $package from Debian $sourceSuite"
    "${apt[@]}" update --error-on=any
    (cd "$folder" && "${apt[@]}" source --download-only "${@:3}" "$package")
}

# beginFetch RESULT: ends the script if RESULT is there already. Otherwise sets $scratch to a folder beside it that is
# removed on exit. Builds that start together take turns.
beginFetch() {
    mkdir -p "$(dirname "$1")"
    exec 9>"$1.lock"
    flock 9
    [[ ! -e $1 ]] || exit 0
    scratch=$(mktemp -d "$1.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
}
