# Makes the Windows Installer package from the Windows build, on Debian:
#   cmake -DBUILD_DIR=build-windows -DVERSION=1.0.0 -DOUTPUT=x.msi [-DWORK=DIR]
#         -P cmake/windows-msi.cmake
# The build's install rules (the zip's) put its files into a folder of WORK;
# a WiX description of them is written and built by msitools' wixl, then
# msibuild adds what wixl cannot: the programs' folder on the system PATH,
# the removal of the keys of the file types, and the windows that ask for
# the folder when the package is double-clicked.
#
# What it installs, for every user of the machine: the programs, the README
# and the examples into Program Files\Ostrovan (INSTALLDIR: any other folder
# on the command line), the editors in the Start menu, the graph files' types
# (.d32 and .d16, each opened by the editor of its size and offered to the
# other by "Open with"), the folder on PATH, and the entry in "Apps".
#
# Each file is a component of its own, its key path the file. Windows
# Installer tells the components apart by their GUIDs, from one version to
# the next: each is derived from a fixed namespace and what the component
# installs (the file's path in the folder, in lower case), so the same file
# has the same GUID in every build. The product's code is derived from the
# version the same way: a package built again for the same version is the
# same product, and one of another version replaces it (MajorUpgrade, one
# upgrade code for all versions).
cmake_minimum_required(VERSION 3.25)
foreach(var BUILD_DIR VERSION OUTPUT)
  if(NOT ${var})
    message(FATAL_ERROR "windows-msi.cmake: ${var} is not given")
  endif()
endforeach()
# Windows Installer compares three numbers: major and minor up to 255, build
# up to 65535.
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" OR CMAKE_MATCH_1 GREATER 255
   OR CMAKE_MATCH_2 GREATER 255 OR CMAKE_MATCH_3 GREATER 65535)
  message(FATAL_ERROR "windows-msi.cmake: '${VERSION}' is no version Windows Installer compares")
endif()
get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE)
get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)
if(NOT WORK)
  set(WORK "${OUTPUT}.work")
endif()
get_filename_component(WORK "${WORK}" ABSOLUTE)
find_program(WIXL wixl)
find_program(MSIBUILD msibuild)
if(NOT WIXL OR NOT MSIBUILD)
  message(FATAL_ERROR "windows-msi.cmake: wixl and msibuild are needed: apt-get install wixl msitools")
endif()

set(namespace f4c7bbd5-8743-4fa8-8498-58c4922f3186)
set(upgrade_code 028EEABA-76EF-40E7-A39F-03894712ECFE)
set(product "Ostrovan world tools")
set(manufacturer "Ostrovan maintainers")

# guid(VAR NAME): the GUID of NAME in the namespace above.
function(guid var name)
  string(TOLOWER "${name}" name)
  string(UUID id NAMESPACE ${namespace} NAME "${name}" TYPE SHA1 UPPER)
  set(${var} ${id} PARENT_SCOPE)
endfunction()
# ident(VAR PREFIX PATH): an identifier for PATH (letters, digits, _ and .).
function(ident var prefix path)
  string(REGEX REPLACE "[^A-Za-z0-9_.]" "_" id "${prefix}${path}")
  string(LENGTH "${id}" length)
  if(length GREATER 72)
    message(FATAL_ERROR "windows-msi.cmake: ${path}: its identifier ${id} is too long")
  endif()
  set(${var} ${id} PARENT_SCOPE)
endfunction()
# xml(VAR TEXT): TEXT with XML's special characters escaped.
function(xml var text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The zip's files, as its install rules lay them out. The demo's batch file
# stays out: it makes its world beside itself, which in Program Files no user
# may write, and what it made would outlive the removal.
set(stage "${WORK}/stage")
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${stage}"
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "windows-msi.cmake: installing ${BUILD_DIR} into ${stage} failed")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
list(REMOVE_ITEM files demo.bat)
list(SORT files CASE INSENSITIVE)
foreach(program Vorpane.exe sprite32.exe sprite16.exe)
  if(NOT program IN_LIST files)
    message(FATAL_ERROR "windows-msi.cmake: ${BUILD_DIR} installs no ${program}")
  endif()
endforeach()
set(icon "${BUILD_DIR}/sprite/sprite32.ico")
if(NOT EXISTS "${icon}")
  message(FATAL_ERROR "windows-msi.cmake: ${icon} is not built")
endif()

# msi_name(VAR NAME): NAME as Windows Installer takes a file's or folder's
# name: a short (8.3) name, and the long one after a bar where it is longer.
# Short names are made unique within their folder.
set(short_names)
function(msi_name var name folder)
  if(name MATCHES "^([A-Za-z0-9_-]+)(\\.[A-Za-z0-9_-]+)?$")
    string(LENGTH "${CMAKE_MATCH_1}" base_length)
    string(LENGTH "${CMAKE_MATCH_2}" ext_length)
    if(base_length LESS_EQUAL 8 AND ext_length LESS_EQUAL 4)
      set(${var} "${name}" PARENT_SCOPE)
      return()
    endif()
  endif()
  string(TOUPPER "${name}" upper)
  string(REGEX MATCH "^[^.]*" base "${upper}")
  string(REGEX REPLACE "[^A-Z0-9_]" "" base "${base}")
  string(SUBSTRING "${base}" 0 6 base)
  set(ext "")
  if(upper MATCHES "\\.([^.]*)$")
    string(REGEX REPLACE "[^A-Z0-9_]" "" ext "${CMAKE_MATCH_1}")
    string(SUBSTRING "${ext}" 0 3 ext)
    set(ext ".${ext}")
  endif()
  set(n 1)
  while("${folder}/${base}~${n}${ext}" IN_LIST short_names)
    math(EXPR n "${n} + 1")
  endwhile()
  set(short "${base}~${n}${ext}")
  set(short_names ${short_names} "${folder}/${short}" PARENT_SCOPE)
  set(${var} "${short}|${name}" PARENT_SCOPE)
endfunction()

# The folders under INSTALLDIR, each with its files' components.
set(folders "")
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  while(NOT folder STREQUAL "" AND NOT folder IN_LIST folders)
    list(APPEND folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
set(component_refs "")
# folder_xml(VAR FOLDER INDENT): the components of FOLDER's files and its
# subfolders, as WiX elements.
function(folder_xml var folder indent)
  set(out "")
  foreach(file IN LISTS files)
    get_filename_component(dir "${file}" DIRECTORY)
    if(NOT dir STREQUAL folder)
      continue()
    endif()
    get_filename_component(name "${file}" NAME)
    ident(component c_ "${file}")
    ident(file_id f_ "${file}")
    guid(component_guid "component INSTALLDIR/${file}")
    msi_name(msi "${name}" "${folder}")
    xml(source "stage/${file}")
    xml(msi "${msi}")
    string(APPEND out "${indent}<Component Id=\"${component}\" Guid=\"${component_guid}\" Win64=\"yes\">\n"
                      "${indent}  <File Id=\"${file_id}\" Name=\"${msi}\" Source=\"${source}\" KeyPath=\"yes\"/>\n"
                      "${indent}</Component>\n")
    list(APPEND component_refs ${component})
  endforeach()
  foreach(sub IN LISTS folders)
    get_filename_component(parent "${sub}" DIRECTORY)
    if(NOT parent STREQUAL folder)
      continue()
    endif()
    get_filename_component(name "${sub}" NAME)
    ident(dir_id d_ "${sub}")
    msi_name(msi "${name}" "${folder}")
    xml(msi "${msi}")
    folder_xml(inner "${sub}" "${indent}  ")
    string(APPEND out "${indent}<Directory Id=\"${dir_id}\" Name=\"${msi}\">\n${inner}${indent}</Directory>\n")
  endforeach()
  set(component_refs ${component_refs} PARENT_SCOPE)
  set(short_names ${short_names} PARENT_SCOPE)
  set(${var} "${out}" PARENT_SCOPE)
endfunction()
folder_xml(install_dir_xml "" "          ")

# The graph files' types: a ProgId for each size, opened by its editor, the
# editor's icon; each extension names its own ProgId and offers the other's
# editor under "Open with". The editors are registered as applications too,
# by the name of their programs, for "Open with" and its list of programs.
# Windows goes by the names of the values under OpenWithProgids and
# SupportedTypes; their data, here the name again, is not looked at (a value
# without data would not be written at all).
set(types_xml "")
foreach(size 32 16)
  if(size EQUAL 32)
    set(other 16)
  else()
    set(other 32)
  endif()
  set(progid "Ostrovan.Graph${size}")
  set(open "&quot;[#f_sprite${size}.exe]&quot; &quot;%1&quot;")
  string(APPEND types_xml
    "            <RegistryValue Root=\"HKCR\" Key=\".d${size}\" Type=\"string\" Value=\"${progid}\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\".d${size}\" Name=\"Content Type\" Type=\"string\" Value=\"application/x-ostrovan-graph${size}\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\".d${size}\\OpenWithProgids\" Name=\"Ostrovan.Graph${other}\" Type=\"string\" Value=\"Ostrovan.Graph${other}\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\"${progid}\" Type=\"string\" Value=\"Ostrovan ${size}x${size} sprites\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\"${progid}\\DefaultIcon\" Type=\"string\" Value=\"[#f_sprite${size}.exe],0\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\"${progid}\\shell\\open\\command\" Type=\"string\" Value=\"${open}\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\"Applications\\sprite${size}.exe\" Name=\"FriendlyAppName\" Type=\"string\" Value=\"sprite${size}, the ${size}x${size} sprite editor\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\"Applications\\sprite${size}.exe\\SupportedTypes\" Name=\".d32\" Type=\"string\" Value=\".d32\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\"Applications\\sprite${size}.exe\\SupportedTypes\" Name=\".d16\" Type=\"string\" Value=\".d16\"/>\n"
    "            <RegistryValue Root=\"HKCR\" Key=\"Applications\\sprite${size}.exe\\shell\\open\\command\" Type=\"string\" Value=\"${open}\"/>\n")
endforeach()

set(feature_refs "")
foreach(component IN LISTS component_refs ITEMS c_types c_path c_menu)
  string(APPEND feature_refs "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
guid(types_guid "component registry file types")
guid(path_guid "component environment PATH")
guid(menu_guid "component start menu")
guid(product_code "product ${VERSION}")
string(CONFIGURE [=[<?xml version="1.0" encoding="utf-8"?>
<!-- Made by windows-msi.cmake for version @VERSION@; built by wixl. -->
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="@product_code@" Name="@product@" Version="@VERSION@" Language="1033"
           Manufacturer="@manufacturer@" UpgradeCode="@upgrade_code@">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Description="@product@ @VERSION@"
             Comments="Tools to author worlds for the Ostrovan calculator game engine"/>
    <MajorUpgrade DowngradeErrorMessage="A newer version of @product@ is already installed."/>
    <Media Id="1" Cabinet="tools.cab" EmbedCab="yes"/>
    <Icon Id="sprite32.ico" SourceFile="sprite32.ico"/>
    <!-- The folder it was installed into, as the installation wrote it down:
         removal, repair and the next version go by it, wherever INSTALLDIR
         put it. -->
    <Property Id="INSTALLDIR">
      <RegistrySearch Id="installed_folder" Root="HKLM" Key="Software\Ostrovan\tools" Name="InstallDir"
                      Type="raw" Win64="yes"/>
    </Property>
    <Property Id="ARPPRODUCTICON" Value="sprite32.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <!-- The editors save where they start: in the Documents of whoever
         starts them, as Command Prompt's own entry starts in their profile.
         Windows expands the variable when the entry is used. -->
    <Property Id="EDITORSTARTFOLDER" Value="%USERPROFILE%\Documents"/>
    <Property Id="ARPCOMMENTS" Value="Vorpane, sprite32, sprite16, ZAMBRIL, squish92 and graphsheet"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Ostrovan">
@install_dir_xml@          <Component Id="c_types" Guid="@types_guid@" Win64="yes">
            <RegistryValue Root="HKLM" Key="Software\Ostrovan\tools" Name="FileTypes" Type="integer" Value="1" KeyPath="yes"/>
@types_xml@          </Component>
          <Component Id="c_path" Guid="@path_guid@" Win64="yes">
            <RegistryValue Root="HKLM" Key="Software\Ostrovan\tools" Name="InstallDir" Type="string" Value="[INSTALLDIR]" KeyPath="yes"/>
          </Component>
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Directory Id="MenuDir" Name="Ostrovan">
          <Component Id="c_menu" Guid="@menu_guid@" Win64="yes">
            <Shortcut Id="s_sprite32" Name="sprite32" Description="Draw 32x32 sprites for an Ostrovan world"
                      Target="[#f_sprite32.exe]" WorkingDirectory="EDITORSTARTFOLDER"/>
            <Shortcut Id="s_sprite16" Name="sprite16" Description="Draw 16x16 sprites for an Ostrovan world"
                      Target="[#f_sprite16.exe]" WorkingDirectory="EDITORSTARTFOLDER"/>
            <RemoveFolder Id="MenuDir" On="uninstall"/>
            <RegistryValue Root="HKLM" Key="Software\Ostrovan\tools" Name="StartMenu" Type="integer" Value="1" KeyPath="yes"/>
          </Component>
        </Directory>
      </Directory>
    </Directory>
    <Feature Id="tools" Title="@product@" Level="1" ConfigurableDirectory="INSTALLDIR">
@feature_refs@    </Feature>
  </Product>
</Wix>
]=] wxs @ONLY)
# wixl takes the files' paths relative to its folder only.
file(WRITE "${WORK}/ostrovan-tools.wxs" "${wxs}")
file(COPY_FILE "${icon}" "${WORK}/sprite32.ico")

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_dir}")
file(REMOVE "${OUTPUT}")
execute_process(COMMAND "${WIXL}" --arch x64 -o "${OUTPUT}.part" ostrovan-tools.wxs
                WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE failed ERROR_VARIABLE errors)
# wixl warns of nothing it does not take; anything it says is a fault here.
if(failed OR errors)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "windows-msi.cmake: wixl failed:\n${errors}")
endif()

# The folder on the system PATH while the programs are installed: appended
# to what is there ([~]), set on install and taken out on removal (= and -),
# for the machine (*). Windows Installer's own actions do it, at their
# standard places in the sequence.
file(WRITE "${WORK}/Environment.idt"
  "Environment\tName\tValue\tComponent_\n"
  "s72\tl255\tL255\ts72\n"
  "Environment\tEnvironment\n"
  "PATH\t=-*PATH\t[~];[INSTALLDIR]\tc_path\n")
set(queries
  "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('RemoveEnvironmentStrings', 3300)"
  "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('WriteEnvironmentStrings', 5200)")

# Double-clicked, the package asks for its folder (Program Files\Ostrovan
# filled in), says what it registers, and at the end that it is done or that
# it failed; quiet and basic installs (/qn, /qb) and removal ask nothing.
# wixl has no dialogs: Windows Installer's own tables for them are added
# here. The folder is asked for before the folders are worked out, as one
# given on the command line is: INSTALLDIR is filled in first with the
# folder of an earlier installation or Program Files\Ostrovan, and is
# secure, so that the folder chosen reaches the installation when it runs
# elevated.
# idt(NAME COLUMNS TYPES KEYS ROW...): a table to import, its columns, types
# and key columns separated by ';', each row's fields by '|' (no text may
# hold a ';': CMake would cut the row there).
set(idt_tables)
function(idt name columns types keys)
  string(REPLACE ";" "\t" columns "${columns}")
  string(REPLACE ";" "\t" types "${types}")
  string(REPLACE ";" "\t" keys "${keys}")
  set(text "${columns}\n${types}\n${name}\t${keys}\n")
  foreach(row IN LISTS ARGN)
    string(REPLACE "|" "\t" row "${row}")
    string(APPEND text "${row}\n")
  endforeach()
  file(WRITE "${WORK}/${name}.idt" "${text}")
  set(idt_tables ${idt_tables} "${WORK}/${name}.idt" PARENT_SCOPE)
endfunction()
idt(TextStyle "TextStyle;FaceName;Size;Color;StyleBits" "s72;s32;i2;I4;I2" TextStyle
  "Normal|Tahoma|8||0"
  "Heading|Tahoma|9||1")
idt(Dialog
  "Dialog;HCentering;VCentering;Width;Height;Attributes;Title;Control_First;Control_Default;Control_Cancel"
  "s72;i2;i2;i2;i2;I4;L128;s50;S50;S50" Dialog
  "FolderDlg|50|50|370|170|3|[ProductName] [ProductVersion] Setup|Folder|Install|Cancel"
  "ExitDlg|50|50|370|170|3|[ProductName] [ProductVersion]|Finish|Finish|Finish"
  "FatalDlg|50|50|370|170|3|[ProductName] [ProductVersion]|Finish|Finish|Finish"
  "ErrorDlg|50|10|270|105|65543|[ProductName] [ProductVersion]|ErrorText||")
set(heading "{\\Heading}")
idt(Control
  "Dialog_;Control;Type;X;Y;Width;Height;Attributes;Property;Text;Control_Next;Help"
  "s72;s50;s20;i2;i2;i2;i2;I4;S72;L0;S50;L50" "Dialog_;Control"
  "FolderDlg|Heading|Text|20|15|330|15|3||${heading}Install [ProductName] for every user of this computer||"
  "FolderDlg|Intro|Text|20|35|330|15|3||Into this folder:||"
  "FolderDlg|Folder|Edit|20|52|330|18|7|INSTALLDIR|{255}|Install|"
  "FolderDlg|Note|Text|20|80|330|45|3||The folder goes on the system PATH for Command Prompts, sprite32 and sprite16 go in the Start menu, and .d32 and .d16 files open with the editor of their size. Apps removes it all again.||"
  "FolderDlg|Install|PushButton|216|138|66|17|3||Install|Cancel|"
  "FolderDlg|Cancel|PushButton|288|138|66|17|3||Cancel|Folder|"
  "ExitDlg|Heading|Text|20|15|330|15|3||${heading}[ProductName] [ProductVersion] is installed||"
  "ExitDlg|Note|Text|20|40|330|80|3||Its programs are in [INSTALLDIR], on the system PATH of every new Command Prompt, and the sprite editors are in the Start menu.||"
  "ExitDlg|Finish|PushButton|288|138|66|17|3||Finish||"
  "FatalDlg|Heading|Text|20|15|330|15|3||${heading}[ProductName] [ProductVersion] was not installed||"
  "FatalDlg|Note|Text|20|40|330|80|3||The installation failed and nothing of it is left on this computer.||"
  "FatalDlg|Finish|PushButton|288|138|66|17|3||Finish||"
  "ErrorDlg|ErrorText|Text|48|15|205|60|3||||"
  "ErrorDlg|A|PushButton|100|80|56|17|3||Abort||"
  "ErrorDlg|C|PushButton|100|80|56|17|3||Cancel||"
  "ErrorDlg|I|PushButton|100|80|56|17|3||Ignore||"
  "ErrorDlg|N|PushButton|100|80|56|17|3||No||"
  "ErrorDlg|O|PushButton|100|80|56|17|3||OK||"
  "ErrorDlg|R|PushButton|100|80|56|17|3||Retry||"
  "ErrorDlg|Y|PushButton|100|80|56|17|3||Yes||")
idt(ControlEvent "Dialog_;Control_;Event;Argument;Condition;Ordering" "s72;s50;s50;s255;S255;I2"
  "Dialog_;Control_;Event;Argument;Condition"
  "FolderDlg|Install|EndDialog|Return|1|1"
  "FolderDlg|Cancel|EndDialog|Exit|1|1"
  "ExitDlg|Finish|EndDialog|Return|1|1"
  "FatalDlg|Finish|EndDialog|Exit|1|1"
  "ErrorDlg|A|EndDialog|ErrorAbort|1|1"
  "ErrorDlg|C|EndDialog|ErrorCancel|1|1"
  "ErrorDlg|I|EndDialog|ErrorIgnore|1|1"
  "ErrorDlg|N|EndDialog|ErrorNo|1|1"
  "ErrorDlg|O|EndDialog|ErrorOk|1|1"
  "ErrorDlg|R|EndDialog|ErrorRetry|1|1"
  "ErrorDlg|Y|EndDialog|ErrorYes|1|1")
list(APPEND queries
  "INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) VALUES ('DefaultFolder', 51, 'INSTALLDIR', '[ProgramFiles64Folder]Ostrovan\\')"
  "INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`) VALUES ('DefaultFolder', 'NOT INSTALLDIR', 60)"
  "INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`) VALUES ('FolderDlg', 'NOT Installed', 70)"
  "INSERT INTO `InstallUISequence` (`Action`, `Sequence`) VALUES ('ExitDlg', -1)"
  "INSERT INTO `InstallUISequence` (`Action`, `Sequence`) VALUES ('FatalDlg', -3)"
  "INSERT INTO `Property` (`Property`, `Value`) VALUES ('DefaultUIFont', 'Normal')"
  "INSERT INTO `Property` (`Property`, `Value`) VALUES ('ErrorDialog', 'ErrorDlg')")
# On removal the keys of the ProgIds and of the editors as applications go
# whole ('-'); the extensions' keys lose only the values written here, and
# go when nothing else is left in them.
foreach(key Ostrovan.Graph32 Ostrovan.Graph16 Applications\\sprite32.exe Applications\\sprite16.exe)
  ident(id r_remove_ "${key}")
  list(APPEND queries
    "INSERT INTO `Registry` (`Registry`, `Root`, `Key`, `Name`, `Component_`) VALUES ('${id}', 0, '${key}', '-', 'c_types')")
endforeach()
set(query_args)
foreach(query IN LISTS queries)
  list(APPEND query_args -q "${query}")
endforeach()
set(import_args)
foreach(table IN ITEMS "${WORK}/Environment.idt" LISTS idt_tables)
  list(APPEND import_args -i "${table}")
endforeach()
# The list of secure properties is one text with ';' in it: written out
# here, where CMake takes it as one argument.
execute_process(COMMAND "${MSIBUILD}" "${OUTPUT}.part" ${import_args} ${query_args}
                -q "UPDATE `Property` SET `Value` = 'WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;INSTALLDIR' WHERE `Property` = 'SecureCustomProperties'"
                RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed OR errors)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "windows-msi.cmake: msibuild failed:\n${errors}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
