# bash completion for morvanta-cli
#
# The commands and options come from the program's own --help, so that the
# completion offers what the installed morvanta-cli takes and nothing else.

_morvanta_cli_commands() {
  "$1" --help 2>/dev/null | sed -n 's/^  \([a-z][a-z]*\)\( .*\)\{0,1\}$/\1/p'
}

_morvanta_cli_options() {
  "$1" "$2" --help 2>/dev/null | grep -o -e '--[a-z][a-z0-9-]*' -e '^ *-[a-zA-Z],' | tr -d ' ,' | sort -u
}

_morvanta_cli() {
  local program=$1 current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD-1]}
  local IFS=$'\n'
  COMPREPLY=()
  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "$(_morvanta_cli_commands "$program")"$'\n'"help"$'\n'"--help"$'\n'"--version" -- "$current"))
    return
  fi
  local command=${COMP_WORDS[1]}
  case $command in
    help)
      [ "$COMP_CWORD" -eq 2 ] && COMPREPLY=($(compgen -W "$(_morvanta_cli_commands "$program")" -- "$current"))
      return ;;
    example)
      # The record number is the one word example takes.
      [ "$COMP_CWORD" -eq 2 ] && previous=--example ;;
  esac
  case $previous in
    --example)
      COMPREPLY=($(compgen -W "$(seq "$("$program" examples 2>/dev/null | wc -l)")" -- "$current"))
      return ;;
    -o|--out|--open)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$current"))
      return ;;
    --out-dir)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -d -- "$current"))
      return ;;
    --background)
      COMPREPLY=($(compgen -W "white"$'\n'"black"$'\n'"transparent" -- "$current"))
      return ;;
    --mesh-grid)
      # The finenesses the window's mesh export offers.
      COMPREPLY=($(compgen -W "100"$'\n'"200"$'\n'"400" -- "$current"))
      return ;;
  esac
  if [[ $current == -* ]]; then
    COMPREPLY=($(compgen -W "$(_morvanta_cli_options "$program" "$command")" -- "$current"))
  fi
}

complete -F _morvanta_cli morvanta-cli
