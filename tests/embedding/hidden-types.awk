# awk -v declared=FILE -f hidden-types.awk HEADERS...: prints "header: Name" where a header names, outside comments and
# private sections, a class that it declares ahead and that FILE lists (one name a line): those that no header defines.
BEGIN {
    while ((getline name < declared) > 0)
        unknown[name] = 1
}

FNR == 1 {
    depth = 0
    access[0] = "public"
    inComment = 0
    pending = ""
}

function strip(text,    start, stop) {
    if (inComment) {
        stop = index(text, "*/")
        if (!stop)
            return ""
        text = substr(text, stop + 2)
        inComment = 0
    }
    while ((start = index(text, "/*"))) {
        stop = index(substr(text, start + 2), "*/")
        if (!stop) {
            inComment = 1
            return substr(text, 1, start - 1)
        }
        text = substr(text, 1, start - 1) " " substr(text, start + stop + 3)
    }
    sub(/\/\/.*/, "", text)
    return text
}

{
    line = strip($0)
    if (match(line, /^[ \t]*(public|protected|private)[ \t]*:/)) {
        split(substr(line, RSTART, RLENGTH), word, /[ \t:]+/)
        access[depth] = word[1] != "" ? word[1] : word[2]
        next
    }
    # A forward declaration names a class without using it.
    rest = line
    while (match(rest, /(class|struct|union)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*;/)) {
        split(substr(rest, RSTART, RLENGTH), word, /[ \t;]+/)
        ahead[FILENAME, word[2]] = 1
        rest = substr(rest, RSTART + RLENGTH)
    }
    gsub(/(class|struct|union)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*;/, "", line)
    if (access[depth] != "private") {
        count = split(line, tokens, /[^A-Za-z0-9_]+/)
        for (i = 1; i <= count; ++i)
            if (tokens[i] in unknown && (FILENAME, tokens[i]) in ahead && !((FILENAME, tokens[i]) in said)) {
                said[FILENAME, tokens[i]] = 1
                print FILENAME ": " tokens[i]
            }
    }
    # What a brace opens decides the access inside it.
    if (line ~ /(^|[^A-Za-z0-9_])enum([^A-Za-z0-9_]|$)/)
        pending = "enum"
    else if (line ~ /(^|[^A-Za-z0-9_])class([^A-Za-z0-9_]|$)/ && line !~ /class[^{]*;/)
        pending = "private"
    else if (line ~ /(^|[^A-Za-z0-9_])(struct|union)([^A-Za-z0-9_]|$)/ && line !~ /(struct|union)[^{]*;/)
        pending = "public"
    for (i = 1; i <= length(line); ++i) {
        c = substr(line, i, 1)
        if (c == "{") {
            ++depth
            access[depth] = pending == "private" || pending == "public" ? pending : access[depth - 1]
            pending = ""
        } else if (c == "}" && depth > 0) {
            --depth
        } else if (c == ";") {
            pending = ""
        }
    }
}
