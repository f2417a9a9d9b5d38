# Sourced by the tests that wait on a real program, after each has defined its own `fail MESSAGE`.

# eventually WHAT COMMAND...: runs COMMAND until it succeeds, or fails with WHAT after a minute and a half, which a
# loaded machine may need to start a window and a game.
eventually() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}
