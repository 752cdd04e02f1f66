# Reads the icon table (Icons/ovalyn-icons.tsv): one icon per line, tab
# separated: case, raw value, name, family, group, variant, style, width,
# height, image (a Bootstrap Icons file name without ".svg"), tint ("-" or
# "#RRGGBB": the image recoloured, for icons drawn in their own colours),
# template (1/0), available (1/0), properties ("key=value;key=value").
#
# ovalyn_catalog_assets(<table> <out-var>) lists the asset names the table
# needs: the image name, or "<image>-<RRGGBB>" for a recoloured one.
function(ovalyn_catalog_rows table out_var)
  file(STRINGS "${table}" lines ENCODING UTF-8)
  set(rows)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    # Keep the property separators apart from CMake's list separator.
    string(REPLACE ";" "|" line "${line}")
    list(APPEND rows "${line}")
  endforeach()
  set(${out_var} "${rows}" PARENT_SCOPE)
endfunction()

function(ovalyn_asset_name image tint out_var)
  if(tint STREQUAL "-")
    set(${out_var} "${image}" PARENT_SCOPE)
  else()
    string(SUBSTRING "${tint}" 1 -1 hex)
    set(${out_var} "${image}-${hex}" PARENT_SCOPE)
  endif()
endfunction()

function(ovalyn_catalog_assets table out_var)
  ovalyn_catalog_rows("${table}" rows)
  set(assets)
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 9 image)
    list(GET fields 10 tint)
    ovalyn_asset_name("${image}" "${tint}" asset)
    list(APPEND assets "${asset}")
  endforeach()
  list(REMOVE_DUPLICATES assets)
  set(${out_var} "${assets}" PARENT_SCOPE)
endfunction()
