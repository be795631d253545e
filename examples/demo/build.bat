@echo off
rem Stands in for the calculator assembler and linker of a real world build on
rem Windows, as build does on other hosts: Vorpane runs it through cmd as
rem "build NAME" once the wrapper NAME.ASM and the packed world NAME.$$$ are on
rem disk. It checks that both are there and shows them, and leaves NAME.INC
rem behind as a real tool chain might; Vorpane deletes it.
setlocal
if "%~1"=="" (
  echo usage: build NAME
  exit /b 2
)
set "name=%~1"
set status=0
for %%f in ("%name%.ASM" "%name%.$$$" "os.h") do (
  if exist "%%~f" (
    echo build: %%~f, %%~zf bytes
  ) else (
    echo build: %%~f is missing
    set status=1
  )
)
if %status%==0 (
  echo build: %name% would now be assembled and linked
  >"%name%.INC" echo ; symbols of %name%
)
exit /b %status%
