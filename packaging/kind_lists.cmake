# Fills the install files that name every kind of record file, at build
# time, from the kinds the table of kinds lists (KINDS, which kind_lists
# writes): each of FILES, and the package's description, from its .in in
# SOURCE_DIR to BINARY_DIR, with PROJECT_VERSION, VELLGARD_HOMEPAGE and
# VELLGARD_SCREENSHOT_URL given too.
# cmake -DKINDS=... -DSOURCE_DIR=... -DBINARY_DIR=... -DFILES=... -P kind_lists.cmake
include(${KINDS})

# "a, b and c" of the words of a list.
function(vellgard_words_with_and out)
    set(words ${ARGN})
    list(POP_BACK words last)
    list(JOIN words ", " text)
    if(text)
        set(text "${text} and ${last}")
    else()
        set(text "${last}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(mime_types)
set(appstream_media_types)
set(appstream_kinds)
set(plurals_in_roman)
set(plurals_in_text)
set(tables_in_roman)
set(bash_extensions "|")
set(zsh_extensions)
foreach(name extension table IN ZIP_LISTS VELLGARD_KIND_NAMES VELLGARD_KIND_EXTENSIONS VELLGARD_KIND_TABLES)
    string(TOLOWER ${extension} lower)
    string(SUBSTRING ${table} 0 1 initial)
    string(TOUPPER ${initial} initial)
    string(SUBSTRING ${table} 1 -1 rest)
    set(type application/x-vellgard-${name})
    string(APPEND mime_types
        "  <mime-type type=\"${type}\">\n"
        "    <comment>Vellgard ${name} record</comment>\n"
        "    <icon name=\"org.vellgard.UnitEditor\"/>\n"
        "    <glob pattern=\"*.${lower}\" weight=\"60\"/>\n"
        "  </mime-type>\n")
    string(APPEND appstream_media_types "    <mediatype>${type}</mediatype>\n")
    string(APPEND appstream_kinds "      <li>${initial}${rest} (.${extension})</li>\n")
    list(APPEND plurals_in_roman "${table} (\\fI.${extension}\\fR)")
    list(APPEND plurals_in_text "${table} (.${extension})")
    list(APPEND tables_in_roman "${table}.csv")
    string(APPEND bash_extensions "${lower}|")
    list(APPEND zsh_extensions ${lower})
endforeach()

# The MIME types of the record files: their definitions, and as the desktop
# entry and the AppStream metadata name them.
string(REGEX REPLACE "\n$" "" VELLGARD_MIME_TYPES "${mime_types}")
list(TRANSFORM VELLGARD_KIND_NAMES PREPEND application/x-vellgard- OUTPUT_VARIABLE types)
list(JOIN types ";" VELLGARD_DESKTOP_MIME_TYPES)
string(REGEX REPLACE "\n$" "" VELLGARD_APPSTREAM_MEDIA_TYPES "${appstream_media_types}")
string(REGEX REPLACE "\n$" "" VELLGARD_APPSTREAM_KINDS "${appstream_kinds}")
# "army, hero, spell, item and site" and "army;hero;spell;item;site".
vellgard_words_with_and(VELLGARD_KIND_WORDS ${VELLGARD_KIND_NAMES})
list(JOIN VELLGARD_KIND_NAMES ";" VELLGARD_DESKTOP_KINDS)
# "armies (.ARM), ... and sites (.SIT)", in plain text and in roff.
vellgard_words_with_and(VELLGARD_KIND_FILES ${plurals_in_text})
vellgard_words_with_and(VELLGARD_KIND_FILES_ROFF ${plurals_in_roman})
# The tables of export, as roff sets file names: .IR a.csv ", " b.csv " and " c.csv ,
list(POP_BACK tables_in_roman last_table)
list(JOIN tables_in_roman " \", \" " tables)
set(VELLGARD_TABLES_ROFF ".IR ${tables} \" and \" ${last_table} ,")
# The record files' extensions in any case, for the completions.
set(VELLGARD_BASH_EXTENSIONS "${bash_extensions}")
list(JOIN zsh_extensions "|" VELLGARD_ZSH_EXTENSIONS)

foreach(file IN LISTS FILES)
    configure_file(${SOURCE_DIR}/${file}.in ${BINARY_DIR}/${file} @ONLY)
endforeach()

# The package's description: each paragraph of the template is one line,
# wrapped here at 79 columns, as a Debian control file keeps it.
file(READ ${SOURCE_DIR}/package-description.txt.in template)
string(CONFIGURE "${template}" paragraphs @ONLY)
string(REGEX REPLACE "\n$" "" paragraphs "${paragraphs}")
string(REPLACE "\n" ";" paragraphs "${paragraphs}")
set(description)
foreach(paragraph IN LISTS paragraphs)
    string(REPLACE " " ";" words "${paragraph}")
    set(line)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line AND length GREATER 79)
            string(APPEND description "${line}\n")
            set(line "${word}")
        elseif(line)
            string(APPEND line " ${word}")
        else()
            set(line "${word}")
        endif()
    endforeach()
    string(APPEND description "${line}\n")
endforeach()
file(CONFIGURE OUTPUT ${BINARY_DIR}/package-description.txt CONTENT "${description}" @ONLY)
