# Sourced by the scripts that build and run: started through sudo, they install the packages as
# root and then go on as the user who asked, so that the build tree, the folders the program makes
# and its journals are that user's, not root's. Started by root itself (CI), they stay root.
# Usage (from the repository's root): RunAsInvokingUser DEPS_TASK scripts/NAME.sh "$@"
RunAsInvokingUser() {
    local task=$1
    shift
    if [[ $(id -u) -eq 0 && -n ${SUDO_USER:-} && $SUDO_USER != root ]]; then
        scripts/deps.sh "$task"
        exec runuser -u "$SUDO_USER" -- "$@"
    fi
}
