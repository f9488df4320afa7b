# Bash completion for vellgard-records: its commands, each command's options,
# and the files each takes (record files by their extensions in any case,
# JSON, CSV, workbooks, folders).

_vellgard_records_files()
{
    # $1: the extensions wanted, lower case, between bars ("|arm|her|");
    # empty for folders alone. $2: the word being completed.
    local name extension
    local IFS=$'\n'
    for name in $(compgen -f -- "$2"); do
        extension=${name##*.}
        if [[ -d $name ]] || [[ $name == *.* && $1 == *"|${extension,,}|"* ]]; then
            COMPREPLY+=("$name")
        fi
    done
    compopt -o filenames 2>/dev/null
}

_vellgard_records()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local records='|arm|her|spl|itm|sit|'
    local command='' i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            -o | --output | --into) ((i++)) ;;
            -*) ;;
            *) command=${COMP_WORDS[i]}; break ;;
        esac
    done
    COMPREPLY=()

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W '--help --version' -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W 'show check build export import set diff links' -- "$cur")
        fi
        return
    fi

    case $prev in
        -o | --output)
            if [[ $command == build ]]; then
                _vellgard_records_files "$records" "$cur"
            else
                _vellgard_records_files '|ods|' "$cur"
            fi
            return ;;
        --into)
            _vellgard_records_files '' "$cur"
            return ;;
    esac

    if [[ $cur == -* ]]; then
        local options=''
        case $command in
            show) options='--json --csv' ;;
            check) options='--json' ;;
            build) options='-o --output' ;;
            export) options='-o --output --workbook --force' ;;
            import) options='--into --dry-run' ;;
            links) options='--dot' ;;
        esac
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi

    case $command in
        show | check | set | diff) _vellgard_records_files "$records" "$cur" ;;
        build) _vellgard_records_files '|json|' "$cur" ;;
        import) _vellgard_records_files '|csv|ods|fods|' "$cur" ;;
        export | links) _vellgard_records_files '' "$cur" ;;
    esac
}

complete -F _vellgard_records vellgard-records
