# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by scripts that must clean up after themselves:
#   source tools/lib/on_exit.sh; on_exit COMMAND [ARGUMENTS...]
# runs each COMMAND when the script exits, the last added first, so that
# every script and library adds its own clean-up without replacing another's
# EXIT trap. A failing clean-up does not stop the others.

_on_exit_commands=()

on_exit() {
  _on_exit_commands+=("$(printf '%q ' "$@")")
  trap _run_on_exit EXIT
}

_run_on_exit() {
  local index
  for ((index = ${#_on_exit_commands[@]} - 1; index >= 0; index--)); do
    eval "${_on_exit_commands[index]}" || true
  done
}
